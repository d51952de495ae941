// Splitting the entry text into keys.
#include "chaves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One row: an entry text and the keys expected from it, in order. A blank ends a token even when
// the token is empty, and an empty one counts as key 0, so "5  3" gives 5, 0, 3. A line end does
// not split: "5\r\n3" is a single token read as 5.
struct Caso {
    const char* nome;
    const char* texto;
    std::vector<int> chaves;
};

std::vector<int> Separa(const char* texto) {
    std::vector<int> out;
    // Gathers the keys in the order the callback receives them, each widened to int with its value
    // unchanged.
    SeparaChaves(texto, [&](std::int16_t k) { out.push_back(k); });
    return out;
}

class SplitKeys : public ::testing::TestWithParam<Caso> {};

TEST_P(SplitKeys, GivesTheKeysInOrder) {
    EXPECT_EQ(Separa(GetParam().texto), GetParam().chaves);
}

// 123456789 (the first nine characters of a longer token) is 1883 * 65536 + 52501, and 52501 as
// a 16-bit value is 52501 - 65536.
const Caso Casos[] = {
    {"single_blanks", "5 3 8", {5, 3, 8}},
    {"two_blanks", "5  3", {5, 0, 3}},
    {"empty_text", "", {0}},
    {"leading_and_trailing_blank", " 7 ", {0, 7, 0}},
    {"wraps_at_16_bits", "40000", {-25536}},
    {"negative", "-32768 -1", {-32768, -1}},
    {"digits_then_letters", "12abc", {12}},
    {"letters_only", "abc", {0}},
    {"token_cut_at_nine_characters", "12345678901234567890", {52501 - 65536}},
    {"long_token_between_others", "1 12345678901234567890 2", {1, 52501 - 65536, 2}},
    {"line_end_inside_a_token", "5\r\n3 4", {5, 4}},
    {"sign_and_tab_before_digits", "+8 \t9", {8, 9}},
};

INSTANTIATE_TEST_SUITE_P(Table, SplitKeys, ::testing::ValuesIn(Casos),
                         [](const ::testing::TestParamInfo<Caso>& info) {
                             // gtest puts this in the test's name, so each row needs a unique one
                             // made of letters, digits and underscores.
                             return std::string(info.param.nome);
                         });

// Nothing is split here: reading stops where the number ends, so "5 7" gives 5, and 65537 wraps to
// 65537 - 65536 = 1.
TEST(KeyOfText, WholeTextAsByAtolWrapped) {
    EXPECT_EQ(ChaveDoTexto("5 7"), 5);
    EXPECT_EQ(ChaveDoTexto(""), 0);
    EXPECT_EQ(ChaveDoTexto("  -12x"), -12);
    EXPECT_EQ(ChaveDoTexto("40000"), -25536);
    EXPECT_EQ(ChaveDoTexto("65537"), 1);
}

} // namespace
