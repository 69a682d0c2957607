/*
 * Shared steps for the entry classes: SecaoParaClasse turns an exception raised inside a section's
 * copy, such as the one from HoraDaTela, into a message and false.
 */
#include "entries/comum/RegistroCivilCTR.h"

#include "core/base/Texto.h"
#include "core/system/Mensagem.h"

#include <exception>
#include <stdexcept>

bool TRegistroCivilCTR::SecaoParaClasse(const std::function<void()>& p_Copia)
{
    try {
        p_Copia();
        return true;
    } catch (const std::exception& e) {
        ExibeMensagem(0, QStringLiteral("Erro ocorrido:\r\n") + QString::fromUtf8(e.what()), MSG_ERRO);
    }
    return false;
}

void TRegistroCivilCTR::HoraDaTela(const QString& p_Texto, TDateTime& p_Hora, bool& p_SetNull)
{
    const QString texto = p_Texto.trimmed();
    if (texto.isEmpty() || texto == QLatin1String(":")) {
        p_Hora = TDateTime();
        p_SetNull = true;
        return;
    }
    // "14:30" passes, while "02/01/2020 14:30" falls on another day than the base date and is
    // refused. The outputs are set only after this check, so a refusal leaves both untouched.
    TDateTime hora;
    // A date, or a date with its time, is no hour of the day either.
    if (!Mapa::DataHoraDeTexto(texto, hora) || hora.Data() != TDateTime::DataBase())
        throw std::runtime_error(("'" + texto + "' não é uma hora válida").toStdString());
    p_Hora = hora;
    p_SetNull = false;
}

bool TRegistroCivilCTR::CodigoValido(const QString& p_Codigo) { return SomenteNumeros(p_Codigo); }
