#include "arquivo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

// The directory part of a path, for the temporary file's place ("." for a bare name).
std::string Pasta(const std::string& nome) {
    const std::size_t barra = nome.find_last_of('/');
    if (barra == std::string::npos)
        return ".";
    if (barra == 0)
        return "/";
    return nome.substr(0, barra);
}

// Where the text really goes: the file a symbolic link names, so that saving through a link
// replaces the file and keeps the link. A dangling link, or any other path, is used as given.
std::string Destino(const std::string& nome) {
    struct stat st {};
    if (lstat(nome.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char* real = realpath(nome.c_str(), nullptr);
        if (real != nullptr) {
            std::string resultado(real);
            std::free(real);
            return resultado;
        }
    }
    return nome;
}

// Creates a new temporary file next to `destino`, named after it, and opens it for writing.
// The mode 0666 lets the umask decide the permissions, as for any file the program creates.
// -1 when no such file can be made.
int CriaTemporario(const std::string& destino, std::string& temporario) {
    static constexpr char kLetras[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device aleatorio;
    std::mt19937 gerador(aleatorio());
    std::uniform_int_distribution<int> letra(0, sizeof kLetras - 2);
    std::string base = destino;
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        std::string sufixo = ".tmp-";
        for (int i = 0; i < 6; ++i)
            sufixo += kLetras[letra(gerador)];
        temporario = base + sufixo;
        const int fd = open(temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return fd;
        // A name already near the longest a folder allows leaves no room for the suffix: a
        // short hidden name in the same folder serves as well.
        if (errno == ENAMETOOLONG && base == destino) {
            base = Pasta(destino) + "/.quelvo";
            continue;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

// Writes every byte, going on after short writes and interruptions.
bool EscreveTudo(int fd, const char* dados, std::size_t tamanho) {
    while (tamanho > 0) {
        const ssize_t escrito = write(fd, dados, tamanho);
        if (escrito < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        dados += escrito;
        tamanho -= static_cast<std::size_t>(escrito);
    }
    return true;
}

} // namespace

bool LeTextoDoArquivo(const std::string& nome, std::string& texto) {
    std::FILE* arquivo = std::fopen(nome.c_str(), "rb");
    if (arquivo == nullptr)
        return false;
    char buffer[MaxTextoEntrada + 1];
    const std::size_t lidos = std::fread(buffer, 1, MaxTextoEntrada, arquivo);
    // A read that fails (a folder opens but cannot be read) counts as a file not opened.
    const bool falhou = std::ferror(arquivo) != 0;
    std::fclose(arquivo);
    if (falhou)
        return false;
    std::size_t tamanho = 0;
    while (tamanho < lidos && buffer[tamanho] != '\0')
        ++tamanho;
    texto.assign(buffer, tamanho);
    return true;
}

bool SalvaTextoNoArquivo(const std::string& nome, const std::string& texto) {
    std::size_t tamanho = 0;
    while (tamanho < texto.size() && tamanho < static_cast<std::size_t>(MaxTextoEntrada) &&
           texto[tamanho] != '\0')
        ++tamanho;

    const std::string destino = Destino(nome);
    std::string temporario;
    const int fd = CriaTemporario(destino, temporario);
    if (fd < 0)
        return false;

    // An existing file keeps its permissions.
    struct stat antigo {};
    bool ok = true;
    if (stat(destino.c_str(), &antigo) == 0 && S_ISREG(antigo.st_mode))
        ok = fchmod(fd, antigo.st_mode & 07777) == 0;

    const char zero = '\0';
    ok = ok && EscreveTudo(fd, texto.data(), tamanho) && EscreveTudo(fd, &zero, 1);
    // The bytes must be on the disk before the name points at them.
    ok = ok && fsync(fd) == 0;
    ok = (close(fd) == 0) && ok;
    ok = ok && std::rename(temporario.c_str(), destino.c_str()) == 0;
    if (!ok) {
        unlink(temporario.c_str());
        return false;
    }
    // Makes the new name itself durable; the text is already saved if this fails.
    const int pasta = open(Pasta(destino).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (pasta >= 0) {
        fsync(pasta);
        close(pasta);
    }
    return true;
}
