// Every command id of the menu and the toolbar, in one place. The menu resource
// (resources/menus/MENUMDI.rc) uses the same numbers; the window layer's own ids (window list,
// tile, cascade, new child) are in platform/window/user.h.
#pragma once

using UINT = unsigned int;

namespace cm {

// Operações.
constexpr UINT Insere = 101;
constexpr UINT Deleta = 102;
constexpr UINT Busca = 103;
constexpr UINT Sucessor = 104;  // rotation to the left about the marked node
constexpr UINT Anterior = 105;  // rotation to the right about the marked node
constexpr UINT Primeiro = 106;  // does nothing
constexpr UINT Ultimo = 107;    // does nothing
constexpr UINT EmTodas = 108;   // the same keys into every tree window
constexpr UINT TabelaCodigos = 109;
constexpr UINT MostraViolacao = 110;
constexpr UINT Desfazer = 111;
constexpr UINT Refazer = 112;
constexpr UINT GeraChaves = 113;

// Help and repaint.
constexpr UINT Ajuda = 201;
constexpr UINT Limpa = 202;

// Tipos: the kind's command id is also the value of ArvoreSelecionada.
constexpr UINT Binaria = 203;
constexpr UINT VA = 204;
constexpr UINT Heap = 205;
constexpr UINT Prefix = 206;
constexpr UINT BTree = 207;

// Configurações.
constexpr UINT FatorLargura = 208;
constexpr UINT Timbrado = 209;
constexpr UINT AjustaLargura = 210;
constexpr UINT MostraPassos = 211;

// Arquivo.
constexpr UINT Abrir = 220;
constexpr UINT Salvar = 221;
constexpr UINT SalvarComo = 222;
constexpr UINT ExportaFigura = 223;
constexpr UINT ExportaFiguraComFundo = 224;
constexpr UINT CopiaFigura = 225;
constexpr UINT SalvaSessao = 226;
constexpr UINT AbreSessao = 227;

// Ajuda.
constexpr UINT Sobre = 250;

// Janelas.
constexpr UINT ComparaTipos = 260;

} // namespace cm
