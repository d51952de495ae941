// SPDX-License-Identifier: GPL-3.0-or-later
// The playback as an animation: its frames drawn by the player's own DesenhaMomento at the
// player's pace, encoded by maintained libraries, giflib with a palette from libimagequant for
// GIF and libwebp's animation encoder for WebP.
#include "passos_figuras.h"

#include <gif_lib.h>
#include <libimagequant.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>

namespace {

// Qt's RGB32 as bytes R, G, B, A, which libimagequant reads.
std::vector<unsigned char> Rgba(const QImage& imagem) {
    const QImage rgba = imagem.convertToFormat(QImage::Format_RGBA8888);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(rgba.width()) * rgba.height() * 4);
    for (int y = 0; y < rgba.height(); ++y)
        std::memcpy(bytes.data() + static_cast<std::size_t>(y) * rgba.width() * 4,
                    rgba.constScanLine(y), static_cast<std::size_t>(rgba.width()) * 4);
    return bytes;
}

int Escreve(GifFileType* gif, const GifByteType* dados, int n) {
    auto* saida = static_cast<std::string*>(gif->UserData);
    saida->append(reinterpret_cast<const char*>(dados), static_cast<std::size_t>(n));
    return n;
}

// Deleters as types: the libraries' functions carry attributes a function pointer type drops.
struct SLiq {
    void operator()(liq_attr* a) const { liq_attr_destroy(a); }
    void operator()(liq_histogram* h) const { liq_histogram_destroy(h); }
    void operator()(liq_result* r) const { liq_result_destroy(r); }
};

struct SFechaGif {
    void operator()(GifFileType* g) const {
        int erro = 0;
        EGifCloseFile(g, &erro);
    }
};

} // namespace

std::vector<SQuadroAnimado> QuadrosDaAnimacao(const CGravador& g, const SOpcoesPassos& o,
                                              const FProgressoFigura& progresso, bool& cancelada) {
    cancelada = false;
    std::vector<SQuadroAnimado> quadros;
    const std::vector<SFiguraArvore> figuras = FigurasDosPassos(g, o.Margem);
    if (figuras.empty())
        return quadros;
    const RECT area = figuras.front().Area;
    const int n = static_cast<int>(g.Quadros.size());
    const double velocidade = std::clamp(o.PassosPorSegundo, 0.25, 4.0);
    const double passo = 1000.0 / velocidade;
    const double movimento = passo / 3; // the player's move takes a third of the step
    const int nMov = std::max(1, static_cast<int>(std::ceil(movimento / (1000.0 / 12))));
    const int duracaoMov = static_cast<int>(std::lround(movimento / nMov));
    CPinceis pinceis;
    auto legenda = [&](int i) {
        return o.LegendaNaAnimacao ? g.Quadros[static_cast<std::size_t>(i)].Legenda.Texto()
                                   : std::string();
    };
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            for (int k = 1; k < nMov; ++k) {
                QImage img = ImagemDoMomento(g, area, i - 1, i, static_cast<double>(k) / nMov,
                                             o.Largura, legenda(i), pinceis);
                if (img.isNull())
                    return {};
                quadros.push_back({std::move(img), duracaoMov});
            }
        }
        QImage img = ImagemDoMomento(g, area, i, i, 1.0, o.Largura, legenda(i), pinceis);
        if (img.isNull())
            return {};
        const int parado = static_cast<int>(std::lround(i == 0 ? passo : passo - movimento)) +
                           (i > 0 ? duracaoMov : 0);
        // The last step stays a while before the animation starts over.
        quadros.push_back({std::move(img), i + 1 == n ? std::max(2000, 2 * parado) : parado});
        if (progresso && !progresso(static_cast<std::size_t>(i + 1), static_cast<std::size_t>(n))) {
            cancelada = true;
            return {};
        }
    }
    return quadros;
}

std::string GifAnimado(const std::vector<SQuadroAnimado>& quadros) {
    if (quadros.empty())
        return {};
    const int w = quadros.front().Imagem.width();
    const int h = quadros.front().Imagem.height();
    std::vector<std::vector<unsigned char>> pixels;
    pixels.reserve(quadros.size());
    for (const SQuadroAnimado& q : quadros) {
        if (q.Imagem.width() != w || q.Imagem.height() != h)
            return {};
        pixels.push_back(Rgba(q.Imagem));
    }

    // One palette for the whole animation from a sample of its frames, each frame mapped to it
    // without dithering, which would speckle the flat boxes.
    std::unique_ptr<liq_attr, SLiq> attr(liq_attr_create());
    liq_set_max_colors(attr.get(), 256);
    liq_set_speed(attr.get(), 8);
    std::unique_ptr<liq_histogram, SLiq> histograma(liq_histogram_create(attr.get()));
    const std::size_t passoAmostra = std::max<std::size_t>(1, quadros.size() / 24);
    for (std::size_t i = 0; i < quadros.size(); i += passoAmostra) {
        liq_image* img = liq_image_create_rgba(attr.get(), pixels[i].data(), w, h, 0);
        if (img == nullptr)
            return {};
        liq_histogram_add_image(histograma.get(), attr.get(), img);
        liq_image_destroy(img);
    }
    liq_result* resultado = nullptr;
    if (liq_histogram_quantize(histograma.get(), attr.get(), &resultado) != LIQ_OK)
        return {};
    std::unique_ptr<liq_result, SLiq> res(resultado);
    const liq_palette* paleta = liq_get_palette(res.get());

    GifColorType cores[256] = {};
    for (unsigned i = 0; i < paleta->count && i < 256; ++i)
        cores[i] = {paleta->entries[i].r, paleta->entries[i].g, paleta->entries[i].b};
    std::unique_ptr<ColorMapObject, decltype(&GifFreeMapObject)> mapa(GifMakeMapObject(256, cores),
                                                                      GifFreeMapObject);
    if (!mapa)
        return {};

    std::string saida;
    int erro = 0;
    std::unique_ptr<GifFileType, SFechaGif> gif(EGifOpen(&saida, Escreve, &erro));
    if (!gif)
        return {};
    EGifSetGifVersion(gif.get(), true);
    if (EGifPutScreenDesc(gif.get(), w, h, 8, 0, mapa.get()) == GIF_ERROR)
        return {};
    // Loops for ever.
    static const GifByteType netscape[] = "NETSCAPE2.0";
    static const GifByteType laco[] = {1, 0, 0};
    if (EGifPutExtensionLeader(gif.get(), APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(gif.get(), 11, netscape) == GIF_ERROR ||
        EGifPutExtensionBlock(gif.get(), 3, laco) == GIF_ERROR ||
        EGifPutExtensionTrailer(gif.get()) == GIF_ERROR)
        return {};

    // Each pixel to the nearest colour of the palette. The frames are flat boxes on white with
    // a few shades at the edges of the text and in the fades, so a colour is looked up once and
    // remembered; a run of one colour is not even looked up.
    std::unordered_map<std::uint32_t, unsigned char> proximas;
    auto indice = [&](const unsigned char* px) {
        const std::uint32_t cor = static_cast<std::uint32_t>(px[0]) << 16 |
                                  static_cast<std::uint32_t>(px[1]) << 8 | px[2];
        const auto achada = proximas.find(cor);
        if (achada != proximas.end())
            return achada->second;
        int melhor = 0;
        long menor = -1;
        for (unsigned i = 0; i < paleta->count; ++i) {
            const long dr = px[0] - paleta->entries[i].r, dg = px[1] - paleta->entries[i].g,
                       db = px[2] - paleta->entries[i].b;
            const long d = dr * dr * 3 + dg * dg * 4 + db * db * 2;
            if (menor < 0 || d < menor) {
                menor = d;
                melhor = static_cast<int>(i);
            }
        }
        proximas.emplace(cor, static_cast<unsigned char>(melhor));
        return static_cast<unsigned char>(melhor);
    };

    const std::size_t total = static_cast<std::size_t>(w) * h;
    std::vector<unsigned char> indices(total), anteriores(total);
    for (std::size_t i = 0; i < quadros.size(); ++i) {
        const unsigned char* px = pixels[i].data();
        std::uint32_t ultima = 0xffffffffu;
        unsigned char ultimoIndice = 0;
        for (std::size_t k = 0; k < total; ++k, px += 4) {
            const std::uint32_t cor = static_cast<std::uint32_t>(px[0]) << 16 |
                                      static_cast<std::uint32_t>(px[1]) << 8 | px[2];
            if (cor != ultima) {
                ultima = cor;
                ultimoIndice = indice(px);
            }
            indices[k] = ultimoIndice;
        }
        // Past the first frame only the rectangle that changed is written; the rest of the
        // previous frame stays.
        int x0 = 0, y0 = 0, x1 = w - 1, y1 = h - 1;
        if (i > 0) {
            x0 = w;
            y0 = h;
            x1 = -1;
            y1 = -1;
            for (int y = 0; y < h; ++y) {
                const unsigned char* a = indices.data() + static_cast<std::size_t>(y) * w;
                const unsigned char* b = anteriores.data() + static_cast<std::size_t>(y) * w;
                if (std::memcmp(a, b, static_cast<std::size_t>(w)) == 0)
                    continue;
                int e = 0, d = w - 1;
                while (a[e] == b[e])
                    ++e;
                while (a[d] == b[d])
                    --d;
                x0 = std::min(x0, e);
                x1 = std::max(x1, d);
                y0 = std::min(y0, y);
                y1 = y;
            }
            if (x1 < 0) // nothing changed: one pixel, so that the frame and its delay remain
                x0 = x1 = y0 = y1 = 0;
        }
        GraphicsControlBlock controle{};
        controle.DisposalMode = DISPOSE_DO_NOT;
        controle.UserInputFlag = false;
        controle.DelayTime = std::max(2, (quadros[i].Duracao + 5) / 10); // centiseconds
        controle.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType extensao[4];
        EGifGCBToExtension(&controle, extensao);
        if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, 4, extensao) == GIF_ERROR ||
            EGifPutImageDesc(gif.get(), x0, y0, x1 - x0 + 1, y1 - y0 + 1, false, nullptr) ==
                GIF_ERROR)
            return {};
        for (int y = y0; y <= y1; ++y)
            if (EGifPutLine(gif.get(), indices.data() + static_cast<std::size_t>(y) * w + x0,
                            x1 - x0 + 1) == GIF_ERROR)
                return {};
        std::swap(indices, anteriores);
    }
    GifFileType* g = gif.release();
    if (EGifCloseFile(g, &erro) == GIF_ERROR)
        return {};
    return saida;
}

std::string WebpAnimado(const std::vector<SQuadroAnimado>& quadros) {
    if (quadros.empty())
        return {};
    const int w = quadros.front().Imagem.width();
    const int h = quadros.front().Imagem.height();
    WebPAnimEncoderOptions opcoes;
    if (!WebPAnimEncoderOptionsInit(&opcoes))
        return {};
    opcoes.anim_params.loop_count = 0;
    opcoes.anim_params.bgcolor = 0xffffffff;
    std::unique_ptr<WebPAnimEncoder, decltype(&WebPAnimEncoderDelete)> codificador(
        WebPAnimEncoderNew(w, h, &opcoes), WebPAnimEncoderDelete);
    if (!codificador)
        return {};
    WebPConfig config;
    if (!WebPConfigInit(&config))
        return {};
    // Lossless: the boxes' flat colours and the keys stay exact, and such drawings compress well.
    config.lossless = 1;
    config.method = 0;
    config.quality = 20;
    int instante = 0;
    for (const SQuadroAnimado& q : quadros) {
        if (q.Imagem.width() != w || q.Imagem.height() != h)
            return {};
        const QImage argb = q.Imagem.convertToFormat(QImage::Format_ARGB32);
        WebPPicture quadro;
        if (!WebPPictureInit(&quadro))
            return {};
        quadro.use_argb = 1;
        quadro.width = w;
        quadro.height = h;
        // Qt's ARGB32 is one 32-bit word a pixel, as WebP's own ARGB.
        const bool ok = WebPPictureAlloc(&quadro) != 0 && [&] {
            for (int y = 0; y < h; ++y)
                std::memcpy(quadro.argb + static_cast<std::size_t>(y) * quadro.argb_stride,
                            argb.constScanLine(y), static_cast<std::size_t>(w) * 4);
            return true;
        }() && WebPAnimEncoderAdd(codificador.get(), &quadro, instante, &config) != 0;
        WebPPictureFree(&quadro);
        if (!ok)
            return {};
        instante += q.Duracao;
    }
    if (!WebPAnimEncoderAdd(codificador.get(), nullptr, instante, nullptr))
        return {};
    WebPData dados;
    WebPDataInit(&dados);
    if (!WebPAnimEncoderAssemble(codificador.get(), &dados))
        return {};
    std::string saida(reinterpret_cast<const char*>(dados.bytes), dados.size);
    WebPDataClear(&dados);
    return saida;
}
