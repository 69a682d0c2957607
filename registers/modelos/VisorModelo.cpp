/*
 * Keeps one replaceable viewer function for the whole program and passes each request to it, or
 * answers false with a reason while none is installed.
 */
#include "registers/modelos/VisorModelo.h"

namespace {
TVisorModelo& Visor()
{
    static TVisorModelo visor;
    return visor;
}
}  // namespace

void DefineVisorModelo(TVisorModelo p_Visor) { Visor() = std::move(p_Visor); }
bool VisorModeloInstalado() { return bool(Visor()); }

bool AbreModeloParaVisualizar(const QString& p_Arquivo, QString* p_Erro)
{
    if (Visor())
        return Visor()(p_Arquivo, p_Erro);
    if (p_Erro)
        *p_Erro = QStringLiteral("Nenhum editor de documentos foi instalado nesta estação.");
    return false;
}
