/*
 * Keeps one copy of the office's service flags for the whole program, filled from the database
 * when first asked for. Atual reads through LeDoRegistro only while nothing is stored; Define
 * stores flags without a query, and Esquece empties the store.
 */
#include "acts/tabela/EspecialidadesServentia.h"

#include "core/data/DMClient.h"

#include <optional>

namespace {

// An empty optional means "not read yet", which differs from an office whose flags are all false.
std::optional<TEspecialidadesServentia>& Guardadas()
{
    static std::optional<TEspecialidadesServentia> especialidades;
    return especialidades;
}

TEspecialidadesServentia LeDoRegistro()
{
    TEspecialidadesServentia e;
    TDMClient* cliente = DMClient();
    // Without a client or a row the five flags stay false, and Atual stores that answer like any
    // other.
    if (!cliente)
        return e;
    auto ds = cliente->GetClientDataSet(
        QStringLiteral("SELECT OFICIONOTAS, REGISTROCIVIL, REGISTROIMOVEIS, PROTESTO, REGISTROTITULOS "
                       "FROM ZIDAZUZO WHERE CODCARTORIO = 1"));
    if (!ds || ds->Vazio())
        return e;
    ds->Primeiro();
    auto sim = [&ds](const char* p_Coluna) {
        // Blanks around the letter are ignored, but a small "s" counts as no.
        return ds->CampoPorNome(QString::fromLatin1(p_Coluna)).ComoTexto().trimmed() == QLatin1String("S");
    };
    e.OficioNotas = sim("OFICIONOTAS");
    e.RegistroCivil = sim("REGISTROCIVIL");
    e.RegistroImoveis = sim("REGISTROIMOVEIS");
    e.Protesto = sim("PROTESTO");
    e.RegistroTitulos = sim("REGISTROTITULOS");
    return e;
}

}  // namespace

// The reference points into the store: Define changes what it shows, and it must not be used after
// Esquece.
const TEspecialidadesServentia& TEspecialidadesServentia::Atual()
{
    auto& guardadas = Guardadas();
    if (!guardadas)
        guardadas = LeDoRegistro();
    return *guardadas;
}

void TEspecialidadesServentia::Define(const TEspecialidadesServentia& p_Especialidades)
{
    Guardadas() = p_Especialidades;
}

void TEspecialidadesServentia::Esquece()
{
    Guardadas().reset();
}
