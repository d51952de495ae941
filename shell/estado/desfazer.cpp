// SPDX-License-Identifier: GPL-3.0-or-later

#include "desfazer.h"

// Moves a tree window back and forth between kept states. Empilha pushes a command, and
// QUndoStack::push calls redo at once; that first call only sets feito_. From then on undo keeps
// the state it replaces in depois_ and redo puts it back. A command emptied by Esquece is
// obsolete, and undo and redo then leave the window alone.
CComandoArvore::CComandoArvore(CAlvoDesfazer& alvo, SEstadoJanela antes, const QString& texto)
    : QUndoCommand(texto), alvo_(alvo), antes_(std::move(antes)) {
    static std::uint64_t ultimo = 0;
    numero_ = ++ultimo;
}

QByteArray CompactaArvore(const std::string& texto) {
    // Level 1 is zlib's fastest; qUncompress needs no level to read it back.
    return qCompress(reinterpret_cast<const uchar*>(texto.data()),
                     static_cast<qsizetype>(texto.size()), 1);
}

std::string ExpandeArvore(const QByteArray& compactado) {
    const QByteArray texto = qUncompress(compactado);
    return std::string(texto.constData(), static_cast<std::size_t>(texto.size()));
}

void CComandoArvore::undo() {
    if (isObsolete())
        return;
    // Taken before antes_ is restored, since this is the state a redo must bring back.
    depois_ = alvo_.EstadoAtual();
    alvo_.RestauraEstado(antes_);
}

void CComandoArvore::redo() {
    if (!feito_) {
        feito_ = true;
        return;
    }
    if (isObsolete())
        return;
    alvo_.RestauraEstado(depois_);
    depois_ = SEstadoJanela(); // taken again by the next undo
}

std::size_t CComandoArvore::Bytes() const {
    return static_cast<std::size_t>(antes_.Arvore.size() + depois_.Arvore.size());
}

void CComandoArvore::Esquece() {
    antes_ = SEstadoJanela();
    depois_ = SEstadoJanela();
    setObsolete(true);
}

CHistorico::CHistorico(QObject* parent) : QUndoStack(parent) {
    setUndoLimit(LimiteDePassos);
}

std::size_t CHistorico::Bytes() const {
    std::size_t total = 0;
    for (int i = 0; i < count(); ++i)
        total += static_cast<const CComandoArvore*>(command(i))->Bytes();
    return total;
}

void CHistorico::Empilha(CComandoArvore* comando) {
    push(comando);
    std::size_t total = Bytes();
    // The newest command is always kept, whatever its size.
    for (int i = 0; i + 1 < count() && total > OrcamentoDeMemoria; ++i) {
        auto* velho = const_cast<CComandoArvore*>(static_cast<const CComandoArvore*>(command(i)));
        if (velho->isObsolete())
            continue;
        // The size has to come off the total before Esquece empties the states it is measured
        // from.
        total -= velho->Bytes();
        velho->Esquece();
    }
}
