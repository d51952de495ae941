// SPDX-License-Identifier: GPL-3.0-or-later

// The exercise window: the question in a band above the tree, the tree drawn as a tree window
// draws it, and "Conferir", "Mostrar Resposta", "Próximo". The student answers with clicks (a
// node, or a dashed empty place for "Onde entra?"), the button "Impossível" for "Pinte a
// árvore", the moves "Sucessor", "Antecessor" and "Trocar Cor" on the chosen node for "Conserte
// a árvore", and the code typed for "Qual o código de c?"; Enter checks. Without a mouse the
// arrow keys walk the nodes (and the empty places), Space clicks the one under the cursor, and
// Ctrl+Right, Ctrl+Left and T make the moves. Every verdict is told to the screen reader. The
// model grades; the window only presents.
#pragma once

#include "exercicio.h"
#include "gdi.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CQuelvoArvore;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The session's score per exercise type, kept while the program runs: right and asked.
struct SPlacar {
    int Certas = 0;
    int Feitas = 0;
};
std::map<std::string, SPlacar>& PlacarDaSessao();
// "Pinte a árvore: 4 de 5 · Percurso: 1 de 1" (the types tried so far, in title order).
std::string TextoDoPlacar();

class CAreaExercicio;

class CJanelaExercicio : public QWidget {
public:
    // A window of its own over `pai` (deleted with it), showing the exercise of the code.
    CJanelaExercicio(const SCodigoExercicio& codigo, QWidget* pai = nullptr);
    // The band above the tree of the tree window `janela`, which then holds the exercise's
    // tree and draws it (at its zoom, in its colours); the band goes with the window. Its
    // feature hands it the window's clicks, paints and keys (ClicaNoDesenho, PintaNaJanela).
    CJanelaExercicio(const SCodigoExercicio& codigo, CQuelvoArvore& janela);
    ~CJanelaExercicio() override;

    void Abre(const SCodigoExercicio& codigo);
    // "Conferir": grades the answer so far and tells ✔ or ✘ with one sentence.
    void Confere();
    // "Mostrar Resposta": the model answer drawn on the tree (counts as missed when the
    // exercise had not been checked), and handed to AoMostrarResposta.
    void MostraResposta();
    // Plays the model answer where the window cannot (the frame's step player); unset, the
    // answer is only drawn.
    std::function<void(const SExercicio&)> AoMostrarResposta;
    // "Próximo": a new exercise of the same kind, type and difficulty, the seed the next of a
    // fixed sequence.
    void Proximo();
    // "Encerrar": the band goes, the window stays with the tree as it is, a tree window like
    // any other; AoEncerrar is told first.
    void Encerra();
    std::function<void()> AoEncerrar;
    // The tree window the exercise is shown in; null for a window of its own.
    CQuelvoArvore* JanelaDeArvore() const { return janela_; }
    // In a tree window: the answer's marks over the tree the window drew (drawing
    // coordinates shown where the window shows them, at its zoom); true from PintaNoLugar
    // when the exercise draws in place of the tree (the forest of "Una as duas menores").
    void PintaNaJanela(HDC DC);
    bool PintaNoLugarDaArvore(HDC DC);
    // The keys of the drawing arriving at the tree window: true when the exercise used it.
    bool TeclaDaJanela(int tecla, bool ctrl);
    // "Impossível", for "Pinte a árvore".
    void Impossivel();
    // "Qual o próximo passo?": the choice of that index, graded at once.
    void Escolhe(int opcao);
    const std::vector<QPushButton*>& BotoesDeOpcao() const { return botoesOpcao_; }
    // A click at (x, y) of the drawing: a node or an empty place.
    void Clica(int x, int y);
    // "Conserte a árvore": a rotation (RotacionaEsq "Sucessor", RotacionaDir "Antecessor") or a
    // colour switch (Recolore) on the chosen node, made at once and kept as a move of the answer.
    void Move(EPasso tipo);
    // "Recomeçar": the tree and the answer as the exercise began.
    void Recomeca();
    // The keys of the drawing: the cursor over the nodes and the empty places, Space to click,
    // the moves, as the drawing's own key handler does them.
    void Tecla(int tecla, bool ctrl);
    // The node chosen for the moves (0: none), and the key or place under the keyboard's cursor.
    int Escolhido() const { return escolhido_; }
    QString Cursor() const;

    // Where the node of the key, and the empty place on that side of it (-1, +1), are drawn:
    // for the tests and the monkey. (-1, -1) when there is none.
    QPoint PontoDoNo(int chave) const;
    QPoint PontoDoLugar(int chave, int lado) const;

    const SExercicio& Exercicio() const { return exercicio_; }
    const SResposta& Resposta() const { return resposta_; }
    QString Retorno() const;
    QString Placar() const;
    QWidget* Area() const;
    QPushButton* BotaoConferir() const { return conferir_; }
    QPushButton* BotaoMostrar() const { return mostrar_; }
    QPushButton* BotaoProximo() const { return proximo_; }
    QPushButton* BotaoImpossivel() const { return impossivel_; }
    QPushButton* BotaoSucessor() const { return sucessor_; }
    QPushButton* BotaoAntecessor() const { return antecessor_; }
    QPushButton* BotaoTrocaCor() const { return trocaCor_; }
    QPushButton* BotaoRecomecar() const { return recomeca_; }
    QPushButton* BotaoEncerrar() const { return encerra_; }
    QLineEdit* CampoCodigo() const { return codigo_; }

    // How the answer's marks are drawn: boxes and numbers in drawing coordinates.
    struct SPincel {
        std::function<void(const QRect&, const QColor&, int, Qt::PenStyle, const QColor*)> Caixa;
        std::function<void(const QRect&, const QString&, const QColor&)> Texto;
    };

protected:
    // Enter checks wherever the focus is in the window (the drawing, a move's button): a plain
    // window has no default button to take it.
    void keyPressEvent(QKeyEvent* e) override;
    // The buttons, the statement and the feedback's verdicts again in the language installed.
    void changeEvent(QEvent* e) override;

private:
    friend class CAreaExercicio;
    void Monta();
    // The buttons' texts in the language installed.
    void Retraduz();
    // The window's title, the tree window's caption and the statement over the drawing.
    void MostraEnunciado();
    void Redesenha();
    void PintaMarcas(const SPincel& pincel);
    void DesenhaFloresta(HDC dc, RECT r);
    // The exercise's tree: the tree window's when there is one.
    CArvoreBinaria* Arv() const;
    void PoeArvore(std::unique_ptr<CArvoreBinaria> arvore);
    void Conta(bool certa);
    void Diz(const SCorrecao& c);
    void ClicaNaFloresta(int x, int y);
    // A text in the feedback line, told to the screen reader.
    void Avisa(const QString& texto);
    // Where the keyboard's cursor can stand: (key, side) of each node (side 0) and, for "Onde
    // entra?" in a binary tree, of each empty place, in the drawing's pre-order.
    std::vector<std::pair<int, int>> Alvos() const;

    SExercicio exercicio_;
    CQuelvoArvore* janela_ = nullptr;
    std::unique_ptr<CArvoreBinaria> arvore_;
    SResposta resposta_;
    bool contada_ = false;   // the score took this exercise already
    bool mostrando_ = false; // the model answer is drawn
    int errado_ = 0;         // Percurso: the key of the wrong click, drawn red
    int escolhido_ = 0;      // Conserte: the node the moves act on
    int cursor_ = -1;        // the keyboard's place in Alvos(), -1 before the first key
    // Una: the forest as the rounds so far left it; escolhido_ is then the first subtree of the
    // round being picked.
    std::vector<SSubarvore> floresta_;
    QImage imagem_;
    QLabel* enunciado_;
    CAreaExercicio* area_;
    QLabel* retorno_;
    QLabel* placar_;
    QPushButton* conferir_;
    QPushButton* mostrar_;
    QPushButton* proximo_;
    QPushButton* impossivel_;
    QPushButton* sucessor_;
    QPushButton* antecessor_;
    QPushButton* trocaCor_;
    QPushButton* recomeca_;
    QPushButton* encerra_ = nullptr;
    bool encerrada_ = false; // "Encerrar" taken: the window keeps the tree, the band is going
    QLineEdit* codigo_;
    QVBoxLayout* opcoes_;
    std::vector<QPushButton*> botoesOpcao_;
};
