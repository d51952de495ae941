// SPDX-License-Identifier: GPL-3.0-or-later

#include "tocador.h"

#include "ambiente.h"
#include "quelvo.h"
#include "widgets.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <vector>

namespace {

// A steady clock in milliseconds; only differences of it count.
std::int64_t Agora() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// One frame per refresh of the screen.
int IntervaloQuadro() {
    const QScreen* tela = QGuiApplication::primaryScreen();
    // Without a screen, or with a rate of 1 Hz or less, 60 Hz is assumed: 1000 / 60 rounds to 17
    // ms. A 144 Hz screen gives 7 ms, and the floor of 4 ms keeps a very fast one from flooding
    // the event loop.
    const double hz = tela != nullptr && tela->refreshRate() > 1.0 ? tela->refreshRate() : 60.0;
    return std::max(4, static_cast<int>(std::lround(1000.0 / hz)));
}

// The keys of the tree window while a playback is shown; others go on to the window.
class CTeclas : public QObject {
public:
    CTeclas(CTocador& t, COuvinteTocador* ouvinte) : Tocador(t), Ouvinte(ouvinte) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // A key that Tecla takes stops here, so the window does not also act on it. The listener
        // is told after the key has worked, so after Escape it finds the player no longer active.
        if (e->type() == QEvent::KeyPress && Tocador.Ativo() &&
            Tocador.Tecla(static_cast<QKeyEvent*>(e)->key())) {
            if (Ouvinte != nullptr)
                Ouvinte->Conduzido(Tocador);
            return true;
        }
        if (e->type() == QEvent::ShortcutOverride && Tocador.Ativo()) {
            // Space and the arrows must reach the filter, not a shortcut of the frame.
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Space || k == Qt::Key_Left || k == Qt::Key_Right ||
                k == Qt::Key_Home || k == Qt::Key_End) {
                // Accepting the override makes Qt deliver the same key as an ordinary KeyPress,
                // which then comes through the branch above.
                e->accept();
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    CTocador& Tocador;
    COuvinteTocador* Ouvinte;
};

} // namespace

// The Qt side of the player, kept out of the header. The widget pointers are QPointers because the
// window's widgets may be destroyed before the player is; they then read as null.
struct CTocador::SQt {
    QTimer Timer;
    CTeclas Teclas;
    QPointer<QWidget> Cliente;
    QPointer<QWidget> Topo;
    SQt(CTocador& t, COuvinteTocador* ouvinte) : Teclas(t, ouvinte) {}
};

// The window must already have its HWindow: both widgets are looked up once, here, and the key
// filter is set on the client widget found. SQt is handed *this while the player is still being
// built, which works because CTeclas only stores the reference.
CTocador::CTocador(CQuelvoArvore& janela, COuvinteTocador* ouvinte)
    : Relogio(Agora), Janela(janela), Ouvinte(ouvinte), Q(std::make_unique<SQt>(*this, ouvinte)) {
    Q->Timer.setTimerType(::Qt::PreciseTimer);
    Q->Timer.setInterval(IntervaloQuadro());
    QObject::connect(&Q->Timer, &QTimer::timeout, [this] { Pulso(); });
    Q->Cliente = ClientWidgetOf(janela.HWindow);
    Q->Topo = TopWidgetOf(janela.HWindow);
    if (Q->Cliente)
        Q->Cliente->installEventFilter(&Q->Teclas);
}

CTocador::~CTocador() {
    if (Q->Cliente)
        Q->Cliente->removeEventFilter(&Q->Teclas);
    // Told from the destructor's body, while the members still exist, so the listener can still
    // read the player as it lets go of it.
    if (Ouvinte != nullptr)
        Ouvinte->Acabou(*this);
}

const QWidget* CTocador::Topo() const {
    return Q->Topo.data();
}

int CTocador::Total() const {
    return Passos != nullptr ? static_cast<int>(Passos->Quadros.size()) : 0;
}

std::string CTocador::Legenda() const {
    // The second test covers a recording with no frames, where Indice is 0 and Total() is 0 too.
    if (Passos == nullptr || Indice >= Total())
        return {};
    return Passos->Quadros[static_cast<std::size_t>(Indice)].Legenda.Texto();
}

// The movement takes the first third of a step and the rest shows it at rest: at 1 step a second,
// about 333 ms of 1000. The duration comes from the current speed, so a change of speed also
// alters a movement under way.
bool CTocador::EmMovimento() const {
    return Ativo() && De >= 0 && static_cast<double>(Relogio() - InicioPasso) < DuracaoPasso() / 3;
}

void CTocador::Inicia(std::unique_ptr<CGravador> passos) {
    Passos = std::move(passos);
    Indice = 0;
    De = -1;
    InicioPasso = Relogio();
    // A recording of a single step has nothing to play, so it starts paused; the timer started
    // below then stops itself at its first Pulso.
    Tocar = Total() > 1;
    Seguir = Janela.Scroller != nullptr;
    if (Seguir) {
        // The position at the start is the reference for Acompanha; without it, scrolling done
        // before this playback would count as the user's and end the following at once.
        RoladoX = Janela.Scroller->XPos;
        RoladoY = Janela.Scroller->YPos;
    }
    Q->Timer.start();
    Avisa();
    Redesenha();
}

void CTocador::Encerra() {
    if (!Ativo())
        return;
    // Dropped before Avisa, so that a listener asking Ativo() already gets false and the next
    // paint leaves the drawing to the window.
    Passos.reset();
    Indice = 0;
    De = -1;
    Tocar = false;
    Q->Timer.stop();
    Avisa();
    Redesenha();
}

void CTocador::VaiPara(int indice, bool movimento) {
    if (!Ativo())
        return;
    // Volta and Avanca pass Indice - 1 and Indice + 1 unchecked; at the first step, -1 becomes 0
    // and the step shown stays.
    indice = std::clamp(indice, 0, Total() - 1);
    if (indice != Indice) {
        De = movimento ? Indice : -1;
        Indice = indice;
    }
    // The clock restarts even when the index is the same, so a step resumed after a pause gets its
    // full duration again. The timer is needed while paused too, since a single step forward or
    // back is animated.
    InicioPasso = Relogio();
    Q->Timer.start();
    Avisa();
    Redesenha();
}

void CTocador::Inicio() {
    // Stepping by hand pauses. Here and in the methods below, Tocar is cleared before VaiPara
    // because VaiPara notifies the listeners, who may read Tocando().
    Tocar = false;
    VaiPara(0, false);
}

void CTocador::Volta() {
    Tocar = false;
    VaiPara(Indice - 1, true);
}

void CTocador::Avanca() {
    Tocar = false;
    VaiPara(Indice + 1, true);
}

void CTocador::Fim() {
    Tocar = false;
    VaiPara(Total() - 1, false);
}

void CTocador::ProximaChave() {
    if (!Ativo())
        return;
    Tocar = false;
    const std::vector<int>& inicios = Passos->InicioDasChaves;
    // The first start after the step shown; the starts must be in ascending order. With starts 0,
    // 4 and 9, step 4 goes to 9, and step 9 goes to the last step.
    const auto it = std::upper_bound(inicios.begin(), inicios.end(), Indice);
    VaiPara(it != inicios.end() ? *it : Total() - 1, false);
}

void CTocador::ChaveAnterior() {
    if (!Ativo())
        return;
    Tocar = false;
    const std::vector<int>& inicios = Passos->InicioDasChaves;
    // The last start strictly before the step shown. With starts 0, 4 and 9, step 6 goes to 4, the
    // beginning of its own key, and step 4 goes to 0.
    const auto it = std::lower_bound(inicios.begin(), inicios.end(), Indice);
    VaiPara(it != inicios.begin() ? *std::prev(it) : 0, false);
}

void CTocador::TocaPausa() {
    if (!Ativo())
        return;
    if (Tocar) {
        // The timer is left running: a movement under way still finishes, and Pulso stops the
        // timer afterwards.
        Tocar = false;
        Avisa();
        return;
    }
    Tocar = true;
    // From the end, the playback starts over.
    if (Indice + 1 >= Total())
        VaiPara(0, false);
    else
        VaiPara(Indice, false);
}

void CTocador::MudaVelocidade(double passosPorSegundo) {
    // std::clamp would let a NaN through, and every duration computed from it would be NaN.
    // Infinities are ignored as well, not brought to the limit.
    if (!std::isfinite(passosPorSegundo))
        return;
    // The lower limit also keeps DuracaoPasso from dividing by zero: 0 becomes 0.25, or 4000 ms a
    // step, and 100 becomes 16, or 62.5 ms.
    PassosPorSegundo = std::clamp(passosPorSegundo, VelocidadeMin, VelocidadeMax);
    Avisa();
}

// True means the key belongs to the player, not that something moved: Left on the first step is
// still consumed.
bool CTocador::Tecla(int tecla) {
    if (!Ativo())
        return false;
    switch (tecla) {
    case ::Qt::Key_Space:
        TocaPausa();
        return true;
    case ::Qt::Key_Left:
        Volta();
        return true;
    case ::Qt::Key_Right:
        Avanca();
        return true;
    case ::Qt::Key_Home:
        Inicio();
        return true;
    case ::Qt::Key_End:
        Fim();
        return true;
    case ::Qt::Key_PageDown:
        ProximaChave();
        return true;
    case ::Qt::Key_PageUp:
        ChaveAnterior();
        return true;
    case ::Qt::Key_Escape:
        Encerra();
        return true;
    default:
        return false;
    }
}

void CTocador::Pulso() {
    if (!Ativo()) {
        Q->Timer.stop();
        return;
    }
    const std::int64_t agora = Relogio();
    // Taken before De changes: the tick on which a movement ends must ask for one more repaint, or
    // the nodes would stay just short of their places.
    const bool movia = De >= 0;
    // At most one step per tick, timed from now: after a stall the playback goes on from where it
    // was instead of skipping steps. The last step also stays its full duration before Tocar goes
    // off.
    if (Tocar && static_cast<double>(agora - InicioPasso) >= DuracaoPasso()) {
        if (Indice + 1 < Total()) {
            De = Indice;
            ++Indice;
            InicioPasso = agora;
        } else {
            Tocar = false;
        }
        Avisa();
    }
    if (Tocar)
        Acompanha();
    const bool move = EmMovimento();
    if (move || movia)
        Redesenha();
    if (!move)
        De = -1;
    // Nothing is left to animate, so the timer rests until VaiPara or Inicia starts it again.
    if (!Tocar && !move)
        Q->Timer.stop();
}

void CTocador::Acompanha() {
    TScroller* s = Janela.Scroller;
    if (!Seguir || s == nullptr || !Ativo())
        return;
    if (s->XPos != RoladoX || s->YPos != RoladoY) {
        // Scrolled by hand: the user looks where they chose until the next playback.
        Seguir = false;
        return;
    }
    const SQuadro& q = Passos->Quadros[static_cast<std::size_t>(Indice)];
    bool tem = false;
    RECT alvo{};
    const std::vector<SNoGravado>& nos = q.Nos();
    // Joins the boxes of the highlighted nodes into one rectangle; a step that highlights none
    // leaves the scrolling alone.
    for (std::size_t i = 0; i < nos.size(); ++i) {
        const SNoGravado& n = nos[i];
        if (!q.Destaque(i))
            continue;
        alvo = tem ? RECT{std::min(alvo.left, n.Caixa.left), std::min(alvo.top, n.Caixa.top),
                          std::max(alvo.right, n.Caixa.right),
                          std::max(alvo.bottom, n.Caixa.bottom)}
                   : n.Caixa;
        tem = true;
    }
    if (!tem)
        return;
    RECT c;
    GetClientRect(Janela.HWindow, &c);
    // The units are divisors below, so a unit of zero counts as one pixel.
    const long ux = std::max<long>(1, s->XUnit), uy = std::max<long>(1, s->YUnit);
    // The units of the position that puts the nodes in view: as they are when they show
    // already, else centred.
    const auto eixo = [](long pos, long unidade, long tela, long de, long ate) {
        constexpr long Margem = 10;
        const long vista = pos * unidade;
        if (de >= vista + Margem && ate <= vista + tela - Margem)
            return pos;
        // With position 10, unit 8 and a view of 400 pixels, 90 to 470 is in view; nodes from 600
        // to 700 give (650 - 200) / 8 = 56. Nodes too large for the view are centred too.
        return ((de + ate) / 2 - tela / 2) / unidade;
    };
    // On screen the nodes lie at the zoom.
    alvo = Janela.NaTela(alvo);
    const long tx = eixo(s->XPos, ux, c.right - c.left, alvo.left, alvo.right);
    const long ty = eixo(s->YPos, uy, c.bottom - c.top, alvo.top, alvo.bottom);
    // Smoothly: a quarter of the way at every frame, at least one unit.
    const auto passo = [](long de, long para) {
        const long d = para - de;
        // From 10 towards 56 the first frame moves 46 / 4 = 11 units. Integer division gives 0 for
        // a distance under 4, so without the minimum of one unit the scrolling would never arrive.
        return d == 0 ? de : de + (d > 0 ? std::max(1L, d / 4) : std::min(-1L, d / 4));
    };
    s->ScrollTo(passo(s->XPos, tx), passo(s->YPos, ty));
    // Read back from the scroller instead of kept from the request, so that wherever ScrollTo
    // settles is not taken for the user's scrolling at the next tick.
    RoladoX = s->XPos;
    RoladoY = s->YPos;
}

bool CTocador::Desenha(HDC DC) {
    if (!Ativo() || Ambiente == nullptr)
        return false;
    double t = 1.0;
    // The fraction of the movement done: at 2 steps a second it lasts about 167 ms, so 50 ms in
    // gives 0.3. Once it reaches 1 the step is drawn without an origin, even if Pulso has not
    // cleared De yet.
    if (De >= 0)
        t = std::clamp(static_cast<double>(Relogio() - InicioPasso) / (DuracaoPasso() / 3), 0.0,
                       1.0);
    // Zoomed, the window paints what is drawn here again at its zoom, so that the nodes are
    // drawn, not their pictures copied.
    DesenhaMomento(DC, *Passos, t < 1.0 ? De : -1, Indice, t, Ambiente->CorFundo, Visivel(),
                   Pinceis, Janela.Vista().Zoom == 1.0);
    return true;
}

RECT CTocador::Visivel() const {
    RECT c;
    GetClientRect(Janela.HWindow, &c);
    // Columns are 16-bit, rows 32-bit: a view scrolled down a deep tree stays where it is.
    const SVistaZoom v = Janela.Vista();
    const auto coluna = [](std::int64_t e) {
        // Clamped before narrowing: column 40000 becomes 32767, where a bare cast would wrap to a
        // negative column.
        return static_cast<std::int16_t>(std::clamp<std::int64_t>(e, -32768, 32767));
    };
    const auto linha = [](std::int64_t e) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(e, INT32_MIN, INT32_MAX));
    };
    const int sobra = v.Zoom == 1.0 ? 0 : 1; // the pixel a zoomed edge may round into
    return RECT{coluna(v.DesenhoX(0)), linha(v.DesenhoY(0)), coluna(v.DesenhoX(c.right) + sobra),
                linha(v.DesenhoY(c.bottom) + sobra)};
}

void CTocador::NotaSuperficie(HDC DC) {
    SIZE tamanho{};
    double razao = 0;
    // When the surface gives no usable ratio, the one noted before stays.
    if (GetImageExtent(DC, &tamanho, &razao) != FALSE && razao > 0)
        Razao = razao;
}

void CTocador::Antecipa(const CGravador& g) {
    // Only a frame at 100 % leaves out what is covered, and only it measures.
    if (Ativo() || g.Quadros.empty() || Ambiente == nullptr || Janela.Vista().Zoom != 1.0)
        return;
    RECT c;
    GetClientRect(Janela.HWindow, &c);
    if (c.right <= 0 || c.bottom <= 0)
        return;
    const RECT v = Visivel();
    // The surface has the pixel ratio of the window's last paint, so that the text is measured as
    // the window will show it. The picture is thrown away; what counts is what stays in Pinceis,
    // which Desenha uses too.
    HDC dc = CreateRasterDC(c.right, c.bottom, Razao);
    // Brings the visible corner to pixel (0, 0): with the view starting at column 300, the origin
    // is -300.
    SetViewportOrg(dc, -v.left, -v.top);
    DesenhaMomento(dc, g, -1, 0, 1.0, Ambiente->CorFundo, v, Pinceis);
    DeleteDC(dc);
}

void CTocador::Avisa() {
    if (Ouvinte != nullptr)
        Ouvinte->Mudou(*this);
    if (Mudou)
        Mudou();
}

void CTocador::Redesenha() {
    InvalidateRect(Janela.HWindow, nullptr, TRUE);
}

SVista VistaDaJanela(CQuelvoArvore& janela) {
    RECT c;
    GetClientRect(janela.HWindow, &c);
    SVista v;
    v.Desenho = janela.RetanguloDaArvore();
    const TScroller* s = janela.Scroller;
    // The whole height that scrolling can reach, not only the part in view: a range of 50 units of
    // 16 pixels under a client area of 600 gives 1400, and 2800 at zoom 0.5.
    const long alcanceY = s != nullptr ? static_cast<long>(s->YRange) * s->YUnit : 0;
    const int largura = janela.LarguraDesenho(c.right - c.left);
    // Zoomed out, a client area shows more of the drawing; the scroll range is in screen pixels.
    const double z = janela.Zoom;
    const auto desenho = [z](long tela) {
        return z == 1.0 ? tela : static_cast<long>(std::ceil(static_cast<double>(tela) / z));
    };
    // A negative width extends the area to the left of 0, and the right edge is then the client's;
    // a positive one can only widen the right edge.
    v.Visivel = RECT{
        static_cast<std::int16_t>(std::min(0, largura)), 0,
        static_cast<std::int16_t>(
            std::clamp(std::max<long>(desenho(c.right), largura), 0L, 32767L)),
        static_cast<std::int32_t>(std::clamp<long>(desenho(c.bottom + alcanceY), 0, INT32_MAX))};
    return v;
}
