// SPDX-License-Identifier: GPL-3.0-or-later

// Undo and redo of a tree window's commands. Each command that changes the tree keeps the
// window's state from before it (kind, exact tree, width factor), compressed; undoing brings
// it back exactly and keeps the state it replaces for the redo. The stack holds at most
// LimiteDePassos commands and about OrcamentoDeMemoria bytes of states per window; past that
// the oldest go first.
#pragma once

#include <QByteArray>
#include <QUndoCommand>
#include <QUndoStack>

#include <cstddef>
#include <cstdint>
#include <string>

// What one undo step puts back.
struct SEstadoJanela {
    int Tipo = 0;      // the kind's command id (ArvoreSelecionada)
    QByteArray Arvore; // the tree as texto_arvore.h writes it, compressed
    float Fator = 1.0f;
};

// The window a command acts on.
class CAlvoDesfazer {
public:
    virtual ~CAlvoDesfazer() = default;
    virtual SEstadoJanela EstadoAtual() const = 0;
    virtual void RestauraEstado(const SEstadoJanela& estado) = 0;
};

constexpr int LimiteDePassos = 200;
constexpr std::size_t OrcamentoDeMemoria = 64u << 20;

// The tree of `texto` (texto_arvore.h), compressed, and back.
QByteArray CompactaArvore(const std::string& texto);
std::string ExpandeArvore(const QByteArray& compactado);

class CComandoArvore : public QUndoCommand {
public:
    // `antes` is the state before the command, which has already run when this is pushed.
    CComandoArvore(CAlvoDesfazer& alvo, SEstadoJanela antes, const QString& texto);

    void undo() override;
    void redo() override;

    std::size_t Bytes() const;
    // Frees the kept states; the command then does nothing and the stack drops it.
    void Esquece();
    // Unique among the commands made in this run: tells one command from a later one that
    // took its place in memory.
    std::uint64_t Numero() const { return numero_; }

private:
    std::uint64_t numero_;
    CAlvoDesfazer& alvo_;
    SEstadoJanela antes_;
    SEstadoJanela depois_;
    bool feito_ = false; // the first redo is the command's own run, already done
};

// A window's undo stack with the memory budget on top of the step limit.
class CHistorico : public QUndoStack {
public:
    explicit CHistorico(QObject* parent = nullptr);
    // Pushes the command and, while the states kept pass the budget, forgets the oldest.
    void Empilha(CComandoArvore* comando);
    std::size_t Bytes() const;
};
