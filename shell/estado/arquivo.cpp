// SPDX-License-Identifier: GPL-3.0-or-later

#include "arquivo.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <random>

const char* const MotivoNaoComum = QT_TRANSLATE_NOOP("Arquivo", "não é um arquivo comum");

namespace {

// A reason in the language chosen (UTF-8).
std::string T(const char* texto) {
    return QCoreApplication::translate("Arquivo", texto).toStdString();
}

} // namespace

std::string MotivoDoErro(int erro) {
    switch (erro) {
    case ENOSPC:
        return T(QT_TRANSLATE_NOOP("Arquivo", "não há mais espaço no disco"));
#ifdef EDQUOT
    case EDQUOT:
        return T(QT_TRANSLATE_NOOP("Arquivo", "a cota de disco acabou"));
#endif
    case EFBIG:
        return T(QT_TRANSLATE_NOOP("Arquivo", "o arquivo passaria do tamanho permitido"));
    case EACCES:
    case EPERM:
        return T(QT_TRANSLATE_NOOP("Arquivo", "sem permissão"));
    case EROFS:
        return T(QT_TRANSLATE_NOOP("Arquivo", "o disco só permite leitura"));
    case ENOENT:
        return T(QT_TRANSLATE_NOOP("Arquivo", "a pasta ou o arquivo não existe"));
    case ENOTDIR:
        return T(QT_TRANSLATE_NOOP("Arquivo", "uma parte do caminho não é uma pasta"));
    case EISDIR:
        return T(QT_TRANSLATE_NOOP("Arquivo", "é uma pasta"));
    case ENAMETOOLONG:
        return T(QT_TRANSLATE_NOOP("Arquivo", "o nome é longo demais"));
    case ELOOP:
        return T(QT_TRANSLATE_NOOP("Arquivo", "links simbólicos demais no caminho"));
    case EIO:
        return T(QT_TRANSLATE_NOOP("Arquivo", "erro de leitura ou gravação no dispositivo"));
    case EMFILE:
    case ENFILE:
        return T(QT_TRANSLATE_NOOP("Arquivo", "arquivos abertos demais"));
    case ENOMEM:
        return T(QT_TRANSLATE_NOOP("Arquivo", "falta memória"));
    case ETXTBSY:
        return T(QT_TRANSLATE_NOOP("Arquivo", "o arquivo está em uso"));
    case EBUSY:
        return T(QT_TRANSLATE_NOOP("Arquivo", "o dispositivo está ocupado"));
    case ENXIO:
    case ENODEV:
        return T(QT_TRANSLATE_NOOP("Arquivo", "o dispositivo não existe"));
    default:
        break;
    }
    return QCoreApplication::translate("Arquivo", "erro do sistema %1").arg(erro).toStdString();
}

std::string MensagemDeGravacao(const std::string& nome, const std::string& motivo) {
    return QCoreApplication::translate("Arquivo", "Não foi possível gravar \"%1\": %2.")
        .arg(QString::fromStdString(nome), QString::fromStdString(motivo))
        .toStdString();
}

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

// Anything but a regular file, told apart without opening it: a FIFO would block the open and
// a device could be read without end.
bool Comum(const struct stat& st, std::string& motivo) {
    if (S_ISREG(st.st_mode))
        return true;
    motivo = S_ISDIR(st.st_mode) ? T(QT_TRANSLATE_NOOP("Arquivo", "é uma pasta"))
                                 : T(MotivoNaoComum);
    return false;
}

std::string MotivoMaior(std::size_t limite) {
    return (limite % (1u << 20) == 0
                ? QCoreApplication::translate("Arquivo",
                                              "tem mais de %1 MiB, mais do que o programa lê")
                      .arg(limite >> 20)
                : QCoreApplication::translate("Arquivo",
                                              "tem mais de %1 bytes, mais do que o programa lê")
                      .arg(limite))
        .toStdString();
}

} // namespace

bool LeArquivo(const std::string& nome, std::size_t limite, std::string& bytes, std::string& motivo,
               bool recusaMaior) {
    struct stat st {};
    if (stat(nome.c_str(), &st) != 0) {
        motivo = MotivoDoErro(errno);
        return false;
    }
    if (!Comum(st, motivo))
        return false;
    // Non-blocking, and checked again once open: the name may have changed in between.
    const int fd = open(nome.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        motivo = MotivoDoErro(errno);
        return false;
    }
    if (fstat(fd, &st) != 0 || !Comum(st, motivo)) {
        if (motivo.empty())
            motivo = MotivoDoErro(errno);
        close(fd);
        return false;
    }
    if (recusaMaior && static_cast<unsigned long long>(std::max<off_t>(st.st_size, 0)) > limite) {
        close(fd);
        motivo = MotivoMaior(limite);
        return false;
    }
    // The size the file claims is only a hint: it may grow while being read.
    std::string lidos;
    const std::size_t maximo = limite + 1;
    lidos.resize(std::min<std::size_t>(maximo, std::max<off_t>(st.st_size, 0) + 1));
    std::size_t total = 0;
    for (;;) {
        if (total == lidos.size()) {
            if (total >= maximo)
                break;
            lidos.resize(std::min(maximo, std::max<std::size_t>(2 * total, 4096)));
        }
        const ssize_t n = read(fd, lidos.data() + total, lidos.size() - total);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            motivo = MotivoDoErro(errno);
            close(fd);
            return false;
        }
        if (n == 0)
            break;
        total += static_cast<std::size_t>(n);
    }
    close(fd);
    if (recusaMaior && total > limite) {
        motivo = MotivoMaior(limite);
        return false;
    }
    lidos.resize(total);
    bytes = std::move(lidos);
    return true;
}

bool GravaArquivo(const std::string& nome, std::string_view bytes, std::string& motivo) {
    const std::string destino = Destino(nome);
    // An existing target must be a regular file: a device or a FIFO is not replaced by one.
    struct stat antigo {};
    const bool existe = stat(destino.c_str(), &antigo) == 0;
    if (existe && !Comum(antigo, motivo))
        return false;

    std::string temporario;
    const int fd = CriaTemporario(destino, temporario);
    if (fd < 0) {
        motivo = MotivoDoErro(errno);
        return false;
    }
    int erro = 0;
    const auto falha = [&erro](bool ok) {
        if (!ok && erro == 0)
            erro = errno != 0 ? errno : EIO;
        return ok;
    };
    // An existing file keeps its permissions.
    bool ok = !existe || falha(fchmod(fd, antigo.st_mode & 07777) == 0);
    ok = ok && falha(EscreveTudo(fd, bytes.data(), bytes.size()));
    // The bytes must be on the disk before the name points at them; a full disk may only say
    // so here or at the close.
    ok = ok && falha(fsync(fd) == 0);
    ok = falha(close(fd) == 0) && ok;
    ok = ok && falha(std::rename(temporario.c_str(), destino.c_str()) == 0);
    if (!ok) {
        unlink(temporario.c_str());
        motivo = MotivoDoErro(erro);
        return false;
    }
    // Makes the new name itself durable; the file is already written if this fails.
    const int pasta = open(Pasta(destino).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (pasta >= 0) {
        fsync(pasta);
        close(pasta);
    }
    return true;
}

bool LeTextoDoArquivo(const std::string& nome, std::string& texto, std::string* motivo,
                      bool* cortado) {
    std::string bytes, porque;
    if (!LeArquivo(nome, MaxTextoEntrada, bytes, porque)) {
        if (motivo != nullptr)
            *motivo = porque;
        return false;
    }
    const std::size_t zero = bytes.find('\0');
    const std::size_t tamanho =
        std::min<std::size_t>(zero == std::string::npos ? bytes.size() : zero, MaxTextoEntrada);
    if (cortado != nullptr)
        *cortado = zero == std::string::npos && bytes.size() > tamanho;
    texto.assign(bytes, 0, tamanho);
    return true;
}

bool TemMaisTextoQueOCampo(const std::string& nome) {
    std::string texto;
    bool cortado = false;
    return LeTextoDoArquivo(nome, texto, nullptr, &cortado) && cortado;
}

bool SalvaTextoNoArquivo(const std::string& nome, const std::string& texto, std::string* motivo) {
    std::size_t tamanho = 0;
    while (tamanho < texto.size() && tamanho < static_cast<std::size_t>(MaxTextoEntrada) &&
           texto[tamanho] != '\0')
        ++tamanho;
    std::string bytes(texto, 0, tamanho);
    bytes += '\0';
    std::string porque;
    if (GravaArquivo(nome, bytes, porque))
        return true;
    if (motivo != nullptr)
        *motivo = porque;
    return false;
}
