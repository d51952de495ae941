// SPDX-License-Identifier: GPL-3.0-or-later

// The input file reader on any content, as another program may have written it (no zero byte,
// a zero at once, more than 999 bytes): the text read is exactly the bytes before the first
// zero, at most 999. Then the same bytes as an entry text saved and read back: the file holds
// that prefix and one zero byte, and no temporary file stays behind.
#include "arquivo.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string pasta; // a folder of this process's own, in memory when the system offers one

[[noreturn]] void Falha(const std::string& porque) {
    std::fprintf(stderr, "\n*** input file: %s\n", porque.c_str());
    std::abort();
}

std::string Bytes(const std::string& caminho) {
    std::ifstream in(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Nomes() {
    DIR* d = opendir(pasta.c_str());
    if (d == nullptr)
        Falha("the folder is gone");
    int n = 0;
    while (const dirent* e = readdir(d))
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            ++n;
    closedir(d);
    return n;
}

void RemovePasta() {
    for (const char* nome : {"/lido.txt", "/salvo.txt"})
        unlink((pasta + nome).c_str());
    rmdir(pasta.c_str());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every save syncs the file: a folder in memory keeps that from reaching a disk.
    const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::getenv("TMPDIR");
    std::string modelo = std::string(base != nullptr ? base : "/tmp") + "/quelvo-fuzz-XXXXXX";
    if (mkdtemp(modelo.data()) == nullptr)
        Falha("no temporary folder");
    pasta = modelo;
    std::atexit(RemovePasta);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::size_t fim = std::min<std::size_t>(bytes.find('\0'), MaxTextoEntrada);
    fim = std::min(fim, bytes.size());
    const std::string esperado = bytes.substr(0, fim);

    const std::string lido = pasta + "/lido.txt";
    {
        std::ofstream out(lido, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            Falha("could not write the file to read");
    }
    std::string texto = "anterior";
    if (!LeTextoDoArquivo(lido, texto))
        Falha("a readable file was not read");
    if (texto != esperado)
        Falha("read " + std::to_string(texto.size()) + " bytes, expected " +
              std::to_string(esperado.size()));

    // The same bytes as the entry text: saved over the previous file, then read back.
    const std::string salvo = pasta + "/salvo.txt";
    if (!SalvaTextoNoArquivo(salvo, bytes))
        Falha("the save failed");
    if (Bytes(salvo) != esperado + '\0')
        Falha("the saved file is not the text and one zero byte");
    std::string volta;
    if (!LeTextoDoArquivo(salvo, volta) || volta != esperado)
        Falha("the saved text did not come back");
    if (Nomes() != 2)
        Falha("a temporary file stayed behind");
    return 0;
}
