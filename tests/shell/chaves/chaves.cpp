// SPDX-License-Identifier: GPL-3.0-or-later

// Turning the entry text into keys: tokens between runs of white space, whole numbers within
// 16 bits only, the skipped tokens reported in one line.
#include "chaves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One row: the keys that must reach the callback and the refused tokens, kept as typed and sorted
// by reason. Each list follows the order of the text, so "a 70000 b 9" gives key 9, non-numbers a
// and b, and 70000 out of range.
struct Caso {
    const char* nome;
    const char* texto;
    std::vector<int> chaves;
    std::vector<std::string> naoNumeros;
    std::vector<std::string> foraDoIntervalo;
};

class SplitKeys : public ::testing::TestWithParam<Caso> {};

TEST_P(SplitKeys, GivesTheValidKeysInOrderAndNamesTheRest) {
    const Caso& c = GetParam();
    std::vector<int> chaves;
    // One call yields both results: valid keys go to the callback, refused tokens come back in the
    // return value. A refusal does not stop the reading, so "12abc 4" still gives 4.
    const Ignorados ignorados = SeparaChaves(c.texto, [&](std::int16_t k) { chaves.push_back(k); });
    EXPECT_EQ(chaves, c.chaves);
    EXPECT_EQ(ignorados.naoNumeros, c.naoNumeros);
    EXPECT_EQ(ignorados.foraDoIntervalo, c.foraDoIntervalo);
    // Splitting takes each valid key, so none is left over beyond a first one; the SearchKey test
    // covers the list being filled.
    EXPECT_TRUE(ignorados.alemDaPrimeira.empty());
}

// The no-break space row is written as two literals because a hex escape swallows the hex digits
// after it: "\xA02" would be one escape, not a separator followed by 2.
const Caso Casos[] = {
    {"single_blanks", "5 3 8", {5, 3, 8}, {}, {}},
    {"runs_of_blanks_give_no_extra_key", "5  3   8", {5, 3, 8}, {}, {}},
    {"empty_text_gives_no_key", "", {}, {}, {}},
    {"blank_text_gives_no_key", " \t\r\n ", {}, {}, {}},
    {"leading_and_trailing_white_space", "  7 \n", {7}, {}, {}},
    {"line_end_separates", "5\n3", {5, 3}, {}, {}},
    {"windows_line_end_separates", "5\r\n3\r\n", {5, 3}, {}, {}},
    {"tab_separates", "1\t2", {1, 2}, {}, {}},
    {"no_break_space_separates",
     "1\xA0"
     "2",
     {1, 2},
     {},
     {}},
    {"search_answer_keeps_only_its_number", "30 esta Contido", {30}, {"esta", "Contido"}, {}},
    {"range_ends_are_keys", "-32768 32767 0 -0 +8", {-32768, 32767, 0, 0, 8}, {}, {}},
    {"just_past_the_range_ends", "-32769 32768", {}, {}, {"-32769", "32768"}},
    {"no_wrap_at_16_bits", "40000 65541", {}, {}, {"40000", "65541"}},
    {"long_number_is_out_of_range_not_cut", "99999999999 1", {1}, {}, {"99999999999"}},
    {"thirty_digits_do_not_overflow",
     "123456789012345678901234567890 -123456789012345678901234567890",
     {},
     {},
     {"123456789012345678901234567890", "-123456789012345678901234567890"}},
    {"leading_zeros_however_many", "00000000000000000042 -0007", {42, -7}, {}, {}},
    {"digits_then_letters", "12abc 4", {4}, {"12abc"}, {}},
    {"not_whole_numbers",
     "1.5 1e3 0x10 - + -- +-3 3- 1,000",
     {},
     {"1.5", "1e3", "0x10", "-", "+", "--", "+-3", "3-", "1,000"},
     {}},
    {"both_reasons_in_the_order_met", "a 70000 b 9", {9}, {"a", "b"}, {"70000"}},
};

INSTANTIATE_TEST_SUITE_P(Table, SplitKeys, ::testing::ValuesIn(Casos),
                         [](const ::testing::TestParamInfo<Caso>& info) {
                             return std::string(info.param.nome);
                         });

TEST(KeyOfToken, EveryCommandReadsATokenAsTheSameKey) {
    // Insertion and deletion split the text; the search takes its first key: one token alone
    // must give the same answer to both, and to the token reader itself.
    const char* tokens[] = {"99999999999", "40000", "-13825", "7", "007", "-32768", "32768",
                            "abc",         "12abc", "+5",     "-", "0",   "65537"};
    // Mixes accepted tokens with both kinds of refusal, including the edges: -32768 is a key,
    // 32768 is not, and 65537 must be refused rather than wrap to 1.
    for (const char* token : tokens) {
        SCOPED_TRACE(token);
        // Declared anew for each token, so that a reason left by the previous one cannot pass for
        // this one's.
        Recusa porque = Recusa::Nenhuma;
        const std::optional<std::int16_t> lida = ChaveDoToken(token, &porque);
        EXPECT_EQ(porque == Recusa::Nenhuma, lida.has_value());
        std::vector<std::int16_t> separadas;
        SeparaChaves(token, [&](std::int16_t k) { separadas.push_back(k); });
        EXPECT_EQ(ChaveDeBusca(token), lida);
        // An accepted token gives exactly one key and a refused one gives none; a refusal never
        // turns into key 0.
        EXPECT_EQ(separadas, lida ? std::vector<std::int16_t>{*lida} : std::vector<std::int16_t>{});
    }
    // This variable is not reset between the calls below, so wherever the expected reason changes,
    // the call itself must have written it. In "9a" the letter makes the whole token a non-number
    // despite its leading digit, and an empty token is refused for the same reason.
    Recusa porque = Recusa::Nenhuma;
    EXPECT_FALSE(ChaveDoToken("99999999999", &porque));
    EXPECT_EQ(porque, Recusa::ForaDoIntervalo);
    EXPECT_FALSE(ChaveDoToken("9a", &porque));
    EXPECT_EQ(porque, Recusa::NaoNumero);
    EXPECT_FALSE(ChaveDoToken("", &porque));
    EXPECT_EQ(porque, Recusa::NaoNumero);
    // Ten times -32768 is out of range, not read as -32768 by dropping a digit.
    EXPECT_FALSE(ChaveDoToken("-327680", &porque));
    EXPECT_EQ(porque, Recusa::ForaDoIntervalo);
    EXPECT_FALSE(ChaveDoToken("327670", &porque));
    EXPECT_EQ(porque, Recusa::ForaDoIntervalo);
}

TEST(SearchKey, TheFirstValidTokenAndTheOthersSkipped) {
    struct Busca {
        const char* texto;
        std::optional<std::int16_t> chave;
        // The search keeps reading after it has its key: in "x 9 y" both x and y are reported as
        // non-numbers. A later token that is itself a valid key, such as 7 in "5 7", goes to
        // alemDaPrimeira instead.
        std::vector<std::string> naoNumeros, alemDaPrimeira;
    };
    const Busca casos[] = {
        {"5 7", 5, {}, {"7"}},
        {"30 esta Contido", 30, {"esta", "Contido"}, {}},
        {"x 9 y", 9, {"x", "y"}, {}},
        {"", std::nullopt, {}, {}},
        {"abc", std::nullopt, {"abc"}, {}},
        {"\n -4\n", -4, {}, {}},
    };
    for (const Busca& c : casos) {
        SCOPED_TRACE(c.texto);
        Ignorados ignorados;
        EXPECT_EQ(ChaveDeBusca(c.texto, &ignorados), c.chave);
        EXPECT_EQ(ignorados.naoNumeros, c.naoNumeros);
        EXPECT_EQ(ignorados.alemDaPrimeira, c.alemDaPrimeira);
        // No row holds a number outside 16 bits, so this list has to stay empty.
        EXPECT_TRUE(ignorados.foraDoIntervalo.empty());
    }
}

// The opening word agrees with the total of skipped tokens, the words in brackets with that
// reason's own count: every_reason skips four tokens and opens with "Ignorados", yet its lone "a"
// gets the singular. In the long list four of six tokens are written out and the other two become
// "e mais 2".
TEST(SkippedLine, NamesTheTokensAndWhyInOneShortLine) {
    struct Linha {
        const char* nome;
        Ignorados ignorados;
        const char* esperada; // Windows-1252
    };
    // The inner braces fill Ignorados by position: non-numbers, out of range, beyond the first
    // key. Reordering its fields would silently change what the rows mean. A token of more than
    // twelve characters keeps eleven and ends in \x85, the Windows-1252 ellipsis, so it takes
    // twelve places again.
    const Linha casos[] = {
        {"nothing_skipped", {}, ""},
        {"two_words",
         {{"esta", "Contido"}, {}, {}},
         "Ignorados: esta, Contido (n\xE3o s\xE3o n\xFAmeros)"},
        {"one_word", {{"abc"}, {}, {}}, "Ignorado: abc (n\xE3o \xE9 n\xFAmero)"},
        {"out_of_range", {{}, {"40000"}, {}}, "Ignorado: 40000 (fora de -32768 a 32767)"},
        {"every_reason",
         {{"a"}, {"40000", "-40000"}, {"7"}},
         "Ignorados: a (n\xE3o \xE9 n\xFAmero); 40000, -40000 (fora de -32768 a 32767); "
         "7 (a busca usa s\xF3 a primeira chave)"},
        {"long_list_and_long_token",
         {{"a", "b", "c", "abcdefghijklmnop", "e", "f"}, {}, {}},
         "Ignorados: a, b, c, abcdefghijk\x85 e mais 2 (n\xE3o s\xE3o n\xFAmeros)"},
        {"token_of_exactly_twelve_uncut",
         {{"abcdefghijkl"}, {}, {}},
         "Ignorado: abcdefghijkl (n\xE3o \xE9 n\xFAmero)"},
        {"token_of_thirteen_cut",
         {{"abcdefghijklm"}, {}, {}},
         "Ignorado: abcdefghijk\x85 (n\xE3o \xE9 n\xFAmero)"},
    };
    for (const Linha& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(AvisoIgnorados(c.ignorados), c.esperada);
    }
}

} // namespace
