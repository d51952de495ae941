#include "linha_comando.h"

#include <ostream>

int ImprimePassos(const SOpcoesArvore& /*arvore*/, const std::string& /*comando*/,
                  std::ostream& /*out*/, std::ostream& err) {
    err << "quelvo: --passos ainda não está disponível\n";
    return 2;
}
