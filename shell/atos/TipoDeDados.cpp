/*
 * Converts charge types and requesters between enum values, short codes and texts, and fills and
 * checks the two combos that choose them. REQUERENTES is the single source of the requester codes
 * and texts, while ORDEM_COMBO decides only the order in which they are listed.
 * AjustaComboRequerente takes the charge code and reloads the requester combo to suit it, and
 * ValidaRequerenteAto later refuses a choice still left at "SL".
 */
#include "shell/atos/TipoDeDados.h"

#include "core/system/Mensagem.h"
#include "shell/controls/QZ_ComboSelecao.h"

namespace {

struct TRequerente {
    TRequerenteAto valor;
    const char* sigla;
    const char* entrada;
    const char* texto;
};

// In declaration order.
const TRequerente REQUERENTES[] = {
    {raAUTARQUIA_FEDERAL, "AF", "AF | Autarquia Federal", "AUTARQUIA_FEDERAL"},
    {raAUTARQUIA_ESTADUAL, "AE", "AE | Autarquia Estadual", "AUTARQUIA_ESTADUAL"},
    {raAUTARQUIA_MUNICIPAL, "AM", "AM | Autarquia Municipal", "AUTARQUIA_MUNICIPAL"},
    {raFUNDACAO_PUBLICA_FEDERAL, "FF", "FF | Fundação Pública Federal", "FUNDACAO_PUBLICA_FEDERAL"},
    {raFUNDACAO_PUBLICA_ESTADUAL, "FE", "FE | Fundação Pública Estadual", "FUNDACAO_PUBLICA_ESTADUAL"},
    {raFUNDACAO_PUBLICA_MUNICIPAL, "FM", "FM | Fundação Pública Municipal", "FUNDACAO_PUBLICA_MUNICIPAL"},
    {raUNIAO, "UN", "UN | União", "UNIAO"},
    {raESTADO, "ES", "ES | Estado", "ESTADO"},
    {raMUNICIPIO, "MN", "MN | Município", "MUNICIPIO"},
    {raOUTROS, "OU", "OU | Outros", "OUTROS"},
};

// The combo's order: the governments first, then autarchies and foundations.
const TRequerenteAto ORDEM_COMBO[] = {raUNIAO,
                                      raESTADO,
                                      raMUNICIPIO,
                                      raAUTARQUIA_FEDERAL,
                                      raAUTARQUIA_ESTADUAL,
                                      raAUTARQUIA_MUNICIPAL,
                                      raFUNDACAO_PUBLICA_FEDERAL,
                                      raFUNDACAO_PUBLICA_ESTADUAL,
                                      raFUNDACAO_PUBLICA_MUNICIPAL};

// Position of "OU" in the full list: "SL" is 0, the nine entries of ORDEM_COMBO take 1 to 9, so it
// is 10. Adding a body to ORDEM_COMBO moves it.
constexpr int INDICE_OUTROS = 10;

const TRequerente& Requerente(TRequerenteAto p_Valor)
{
    for (const TRequerente& r : REQUERENTES)
        if (r.valor == p_Valor)
            return r;
    // Indexes the table by enum value (raOUTROS is 9, the tenth row), so the rows must keep the
    // order of the enum.
    return REQUERENTES[raOUTROS];
}

}  // namespace

void CarregaComboTipoValorAto(TQZ_ComboSelecao& p_Combo)
{
    p_Combo.DefineValues({QStringLiteral("N | Normal"), QStringLiteral("I | Isento"), QStringLiteral("G | Gratuito")});
}

void CarregaComboRequerenteAto(TQZ_ComboSelecao& p_Combo, bool p_Outros)
{
    QStringList valores{QStringLiteral("SL | < Selecione >")};
    for (const TRequerenteAto r : ORDEM_COMBO)
        valores << QString::fromUtf8(Requerente(r).entrada);
    if (p_Outros)
        valores << QString::fromUtf8(Requerente(raOUTROS).entrada);
    p_Combo.DefineValues(valores);
}

void SelecionaRequerenteOutros(bool p_Habilitado, TQZ_ComboSelecao& p_Combo)
{
    // Needs the list loaded with p_Outros true; without it the last index is 9.
    p_Combo.SetTexto(QStringLiteral("OU"), INDICE_OUTROS);
    p_Combo.setEnabled(p_Habilitado);
}

void AjustaComboRequerente(const QString& p_SiglaTipoValor, TQZ_ComboSelecao& p_Combo)
{
    if (p_SiglaTipoValor == QLatin1String("I")) {
        CarregaComboRequerenteAto(p_Combo, false);
        p_Combo.SetTexto(QStringLiteral("SL"), 0);
        p_Combo.setEnabled(true);
    } else {
        // Reload before selecting: the list left by an exempt act has no "OU" entry.
        CarregaComboRequerenteAto(p_Combo, true);
        SelecionaRequerenteOutros(false, p_Combo);
    }
}

bool ValidaRequerenteAto(TQZ_ComboSelecao& p_ComboTipoValor, TQZ_ComboSelecao& p_ComboRequerente)
{
    // A normal act passes whatever the requester combo holds.
    if (p_ComboTipoValor.GetSigla() == QLatin1String("N"))
        return true;
    if (p_ComboRequerente.GetSigla() == QLatin1String("SL")) {
        ExibeMensagem(0, QStringLiteral("Selecione o requerente do Ato Isento/Gratuito."), MSG_INFORMACAO + MSG_OK);
        return false;
    }
    return true;
}

QString TipoValorAtoParaSigla(TTipoValorAto p_Tipo)
{
    switch (p_Tipo) {
    case tvaGratuito: return QStringLiteral("G");
    case tvaIsento: return QStringLiteral("I");
    // tvaNormal and any value outside the enum both give "N".
    default: return QStringLiteral("N");
    }
}

TTipoValorAto SiglaParaTipoValorAto(const QString& p_Sigla)
{
    if (p_Sigla == QLatin1String("G"))
        return tvaGratuito;
    if (p_Sigla == QLatin1String("I"))
        return tvaIsento;
    return tvaNormal;
}

QString RequerenteAtoParaTexto(TRequerenteAto p_Requerente)
{
    // Latin-1 is enough because the texto column is plain ASCII; entrada has accents and is read
    // as UTF-8.
    return QString::fromLatin1(Requerente(p_Requerente).texto);
}

TRequerenteAto SiglaParaRequerenteAto(const QString& p_Sigla)
{
    for (const TRequerente& r : REQUERENTES)
        if (p_Sigla == QLatin1String(r.sigla))
            return r.valor;
    // "SL" has no row in the table, so an unchosen requester also ends here.
    return raOUTROS;
}
