// SPDX-License-Identifier: GPL-3.0-or-later

// The exercise window: the question in a band above the tree, the tree drawn as a tree window
// draws it, and "Conferir", "Mostrar Resposta", "Próximo". The student answers with clicks (a
// node, or a dashed empty place for "Onde entra?") and the button "Impossível" for "Pinte a
// árvore"; Enter checks. The model grades; the window only presents.
#pragma once

#include "exercicio.h"

#include <QImage>
#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <vector>

class QLabel;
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
    ~CJanelaExercicio() override;

    void Abre(const SCodigoExercicio& codigo);
    // "Conferir": grades the answer so far and tells ✔ or ✘ with one sentence.
    void Confere();
    // "Mostrar Resposta": the model answer drawn on the tree (counts as missed when the
    // exercise had not been checked).
    void MostraResposta();
    // "Próximo": a new exercise of the same kind, type and difficulty, the seed the next of a
    // fixed sequence.
    void Proximo();
    // "Impossível", for "Pinte a árvore".
    void Impossivel();
    // "Qual o próximo passo?": the choice of that index, graded at once.
    void Escolhe(int opcao);
    const std::vector<QPushButton*>& BotoesDeOpcao() const { return botoesOpcao_; }
    // A click at (x, y) of the drawing: a node or an empty place.
    void Clica(int x, int y);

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

private:
    friend class CAreaExercicio;
    void Redesenha();
    void Conta(bool certa);
    void Diz(const SCorrecao& c);

    SExercicio exercicio_;
    std::unique_ptr<CArvoreBinaria> arvore_;
    SResposta resposta_;
    bool contada_ = false;   // the score took this exercise already
    bool mostrando_ = false; // the model answer is drawn
    int errado_ = 0;         // Percurso: the key of the wrong click, drawn red
    QImage imagem_;
    QLabel* enunciado_;
    CAreaExercicio* area_;
    QLabel* retorno_;
    QLabel* placar_;
    QPushButton* conferir_;
    QPushButton* mostrar_;
    QPushButton* proximo_;
    QPushButton* impossivel_;
    QVBoxLayout* opcoes_;
    std::vector<QPushButton*> botoesOpcao_;
};
