// SPDX-License-Identifier: GPL-3.0-or-later
// The playback as an animation: its frames drawn by the player's own DesenhaMomento at the
// player's pace, one at a time, encoded by maintained libraries as they come, giflib with a
// palette from libimagequant for GIF and libwebp's animation encoder for WebP.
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

struct SSaidaGif {
    const FEscreveBytes* Escreve;
    bool Parou = false;
};

int Escreve(GifFileType* gif, const GifByteType* dados, int n) {
    auto* saida = static_cast<SSaidaGif*>(gif->UserData);
    if (saida->Parou ||
        !(*saida->Escreve)(reinterpret_cast<const char*>(dados), static_cast<std::size_t>(n))) {
        saida->Parou = true;
        return 0;
    }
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

CQuadrosDaAnimacao::CQuadrosDaAnimacao(const CGravador& g, const SOpcoesPassos& o, RECT area)
    : G(g), O(o), Area(area), N(static_cast<int>(g.Quadros.size())) {
    const double velocidade = std::clamp(o.PassosPorSegundo, 0.25, 4.0);
    Passo = 1000.0 / velocidade;
    Movimento = Passo / 3; // the player's move takes a third of the step
    NMov = std::max(1, static_cast<int>(std::ceil(Movimento / (1000.0 / 12))));
    DuracaoMov = static_cast<int>(std::lround(Movimento / NMov));
    // One frame for the first step; every later one moves in NMov - 1 frames and then stands.
    Quantos = N > 0 ? 1 + static_cast<std::size_t>(N - 1) * static_cast<std::size_t>(NMov) : 0;
}

int CQuadrosDaAnimacao::PassoDoQuadro(std::size_t j) const {
    return j == 0 ? 0 : 1 + static_cast<int>((j - 1) / static_cast<std::size_t>(NMov));
}

bool CQuadrosDaAnimacao::Parado(std::size_t j) const {
    return j == 0 || (j - 1) % static_cast<std::size_t>(NMov) == static_cast<std::size_t>(NMov - 1);
}

SQuadroAnimado CQuadrosDaAnimacao::Quadro(std::size_t j) {
    const int i = PassoDoQuadro(j);
    const std::string legenda = O.LegendaNaAnimacao
                                    ? G.Quadros[static_cast<std::size_t>(i)].Legenda.Texto()
                                    : std::string();
    SQuadroAnimado q;
    if (!Parado(j)) {
        const int k = 1 + static_cast<int>((j - 1) % static_cast<std::size_t>(NMov));
        q.Imagem = ImagemDoMomento(G, Area, i - 1, i, static_cast<double>(k) / NMov, O.Largura,
                                   legenda, Pinceis);
        q.Duracao = DuracaoMov;
        return q;
    }
    q.Imagem = ImagemDoMomento(G, Area, i, i, 1.0, O.Largura, legenda, Pinceis);
    const int parado = static_cast<int>(std::lround(i == 0 ? Passo : Passo - Movimento)) +
                       (i > 0 ? DuracaoMov : 0);
    // The last step stays a while before the animation starts over.
    q.Duracao = i + 1 == N ? std::max(2000, 2 * parado) : parado;
    return q;
}

namespace {

std::size_t PassoDaAmostra(std::size_t total) {
    return std::max<std::size_t>(1, total / 24);
}

} // namespace

std::size_t AmostrasDoGif(std::size_t total) {
    const std::size_t passo = PassoDaAmostra(total);
    return (total + passo - 1) / passo;
}

EAnimacao GifAnimado(std::size_t total, const FQuadroAnimado& quadro,
                     const FEscreveBytes& escreve) {
    if (total == 0)
        return EAnimacao::Falhou;

    // One palette for the whole animation from a sample of its frames, each frame mapped to it
    // without dithering, which would speckle the flat boxes. The sample is drawn for the
    // palette and let go; its frames are drawn again when their turn comes.
    std::unique_ptr<liq_attr, SLiq> attr(liq_attr_create());
    liq_set_max_colors(attr.get(), 256);
    liq_set_speed(attr.get(), 8);
    std::unique_ptr<liq_histogram, SLiq> histograma(liq_histogram_create(attr.get()));
    const std::size_t passoAmostra = PassoDaAmostra(total);
    int w = 0, h = 0;
    for (std::size_t i = 0; i < total; i += passoAmostra) {
        SQuadroAnimado q;
        if (!quadro(i, q))
            return EAnimacao::Interrompida;
        if (i == 0) {
            w = q.Imagem.width();
            h = q.Imagem.height();
        } else if (q.Imagem.width() != w || q.Imagem.height() != h) {
            return EAnimacao::Falhou;
        }
        const std::vector<unsigned char> pixels = Rgba(q.Imagem);
        liq_image* img = liq_image_create_rgba(attr.get(), pixels.data(), w, h, 0);
        if (img == nullptr)
            return EAnimacao::Falhou;
        liq_histogram_add_image(histograma.get(), attr.get(), img);
        liq_image_destroy(img);
    }
    liq_result* resultado = nullptr;
    if (liq_histogram_quantize(histograma.get(), attr.get(), &resultado) != LIQ_OK)
        return EAnimacao::Falhou;
    std::unique_ptr<liq_result, SLiq> res(resultado);
    const liq_palette* paleta = liq_get_palette(res.get());

    GifColorType cores[256] = {};
    for (unsigned i = 0; i < paleta->count && i < 256; ++i)
        cores[i] = {paleta->entries[i].r, paleta->entries[i].g, paleta->entries[i].b};
    std::unique_ptr<ColorMapObject, decltype(&GifFreeMapObject)> mapa(GifMakeMapObject(256, cores),
                                                                      GifFreeMapObject);
    if (!mapa)
        return EAnimacao::Falhou;

    SSaidaGif saida{&escreve};
    int erro = 0;
    std::unique_ptr<GifFileType, SFechaGif> gif(EGifOpen(&saida, Escreve, &erro));
    if (!gif)
        return EAnimacao::Falhou;
    auto falha = [&saida] { return saida.Parou ? EAnimacao::Interrompida : EAnimacao::Falhou; };
    EGifSetGifVersion(gif.get(), true);
    if (EGifPutScreenDesc(gif.get(), w, h, 8, 0, mapa.get()) == GIF_ERROR)
        return falha();
    // Loops for ever.
    static const GifByteType netscape[] = "NETSCAPE2.0";
    static const GifByteType laco[] = {1, 0, 0};
    if (EGifPutExtensionLeader(gif.get(), APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(gif.get(), 11, netscape) == GIF_ERROR ||
        EGifPutExtensionBlock(gif.get(), 3, laco) == GIF_ERROR ||
        EGifPutExtensionTrailer(gif.get()) == GIF_ERROR)
        return falha();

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

    const std::size_t area = static_cast<std::size_t>(w) * h;
    std::vector<unsigned char> indices(area), anteriores(area);
    for (std::size_t i = 0; i < total; ++i) {
        SQuadroAnimado q;
        if (!quadro(i, q))
            return EAnimacao::Interrompida;
        if (q.Imagem.width() != w || q.Imagem.height() != h)
            return EAnimacao::Falhou;
        const QImage rgba = q.Imagem.convertToFormat(QImage::Format_RGBA8888);
        q.Imagem = QImage();
        for (int y = 0; y < h; ++y) {
            const unsigned char* px = rgba.constScanLine(y);
            unsigned char* linha = indices.data() + static_cast<std::size_t>(y) * w;
            std::uint32_t ultima = 0xffffffffu;
            unsigned char ultimoIndice = 0;
            for (int x = 0; x < w; ++x, px += 4) {
                const std::uint32_t cor = static_cast<std::uint32_t>(px[0]) << 16 |
                                          static_cast<std::uint32_t>(px[1]) << 8 | px[2];
                if (cor != ultima) {
                    ultima = cor;
                    ultimoIndice = indice(px);
                }
                linha[x] = ultimoIndice;
            }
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
        controle.DelayTime = std::max(2, (q.Duracao + 5) / 10); // centiseconds
        controle.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType extensao[4];
        EGifGCBToExtension(&controle, extensao);
        if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, 4, extensao) == GIF_ERROR ||
            EGifPutImageDesc(gif.get(), x0, y0, x1 - x0 + 1, y1 - y0 + 1, false, nullptr) ==
                GIF_ERROR)
            return falha();
        for (int y = y0; y <= y1; ++y)
            if (EGifPutLine(gif.get(), indices.data() + static_cast<std::size_t>(y) * w + x0,
                            x1 - x0 + 1) == GIF_ERROR)
                return falha();
        std::swap(indices, anteriores);
    }
    GifFileType* g = gif.release();
    if (EGifCloseFile(g, &erro) == GIF_ERROR)
        return falha();
    return EAnimacao::Gravada;
}

EAnimacao WebpAnimado(std::size_t total, const FQuadroAnimado& quadro,
                      const FEscreveBytes& escreve) {
    if (total == 0)
        return EAnimacao::Falhou;
    SQuadroAnimado q;
    if (!quadro(0, q))
        return EAnimacao::Interrompida;
    const int w = q.Imagem.width();
    const int h = q.Imagem.height();
    WebPAnimEncoderOptions opcoes;
    if (!WebPAnimEncoderOptionsInit(&opcoes))
        return EAnimacao::Falhou;
    opcoes.anim_params.loop_count = 0;
    opcoes.anim_params.bgcolor = 0xffffffff;
    std::unique_ptr<WebPAnimEncoder, decltype(&WebPAnimEncoderDelete)> codificador(
        WebPAnimEncoderNew(w, h, &opcoes), WebPAnimEncoderDelete);
    if (!codificador)
        return EAnimacao::Falhou;
    WebPConfig config;
    if (!WebPConfigInit(&config))
        return EAnimacao::Falhou;
    // Lossless: the boxes' flat colours and the keys stay exact, and such drawings compress well.
    config.lossless = 1;
    config.method = 0;
    config.quality = 20;
    int instante = 0;
    for (std::size_t i = 0; i < total; ++i) {
        if (i > 0 && !quadro(i, q))
            return EAnimacao::Interrompida;
        if (q.Imagem.width() != w || q.Imagem.height() != h)
            return EAnimacao::Falhou;
        const QImage argb = q.Imagem.convertToFormat(QImage::Format_ARGB32);
        q.Imagem = QImage();
        WebPPicture figura;
        if (!WebPPictureInit(&figura))
            return EAnimacao::Falhou;
        figura.use_argb = 1;
        figura.width = w;
        figura.height = h;
        // Qt's ARGB32 is one 32-bit word a pixel, as WebP's own ARGB.
        const bool ok = WebPPictureAlloc(&figura) != 0 && [&] {
            for (int y = 0; y < h; ++y)
                std::memcpy(figura.argb + static_cast<std::size_t>(y) * figura.argb_stride,
                            argb.constScanLine(y), static_cast<std::size_t>(w) * 4);
            return true;
        }() && WebPAnimEncoderAdd(codificador.get(), &figura, instante, &config) != 0;
        WebPPictureFree(&figura);
        if (!ok)
            return EAnimacao::Falhou;
        instante += q.Duracao;
    }
    if (!WebPAnimEncoderAdd(codificador.get(), nullptr, instante, nullptr))
        return EAnimacao::Falhou;
    WebPData dados;
    WebPDataInit(&dados);
    if (!WebPAnimEncoderAssemble(codificador.get(), &dados))
        return EAnimacao::Falhou;
    codificador.reset();
    const bool escrito = escreve(reinterpret_cast<const char*>(dados.bytes), dados.size);
    WebPDataClear(&dados);
    return escrito ? EAnimacao::Gravada : EAnimacao::Interrompida;
}
