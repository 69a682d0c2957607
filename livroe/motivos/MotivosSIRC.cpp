/*
 * Keeps the reasons for amending or annotating birth, marriage and death entries, and turns them
 * into combo lines or SIRC keys. Constant tables are copied once, when the single instance is
 * first asked for, into six lists of TMotivo objects. The public methods come in two families,
 * each choosing one of these lists: those that fill a combo pass it to CarregaCombo, those that
 * look up a key pass it to RetornaSigla. A code has meaning only together with its list.
 */
#include "livroe/motivos/MotivosSIRC.h"

#include "shell/controls/QZ_ComboSelecao.h"

#include <QStringList>

namespace {

// One row of a constant table. The pointers refer to string literals, which live as long as the
// program, so nothing here is freed.
struct TLinhaMotivo {
    // Kept as text because the leading zero counts: "01" is found, "1" is not.
    const char* codigo;
    // The key RetornaSigla gives back for the code; it is not shown in the combos.
    const char* sigla;
    const char* descricao;
};

// The tables as SIRC defines them; the order is the one the forms show.
const TLinhaMotivo AVERBA_NASC[] = {
    {"01", "ACRESCIMO_SOBRENOME", "Acréscimo do sobrenome de companheiro, com quem se viva em união estável com impedimento para o casamento"},
    {"02", "ALTERACAO_NOME", "Alteração de nome em até um ano após completada a maioridade"},
    {"03", "ALTERACAO_NOME_ACRESCIMO", "Alteração de nome por acréscimo de sobrenome do padrasto ou da madrasta"},
    {"04", "ALTERACAO_NOME_SEXO", "Alteração de nome e sexo"},
    {"05", "ALTERACAO_SOBRENOME", "Alteração do sobrenome paterno ou materno em virtude de casamento"},
    {"06", "ANOTACAO_CPF", "Anotação de CPF"},
    {"07", "CONCESSAO", "Concessão de guarda e tutela"},
    {"08", "DESTITUICAO", "Destituição e suspensão de pátrio poder familiar"},
    {"09", "EXCLUSAO", "Exclusão de paternidade ou maternidade"},
    {"10", "FILIACAO", "Filiação socioafetiva"},
    {"11", "NOME_ABREVIADO", "Nome abreviado usado como firma comercial registrada ou atividade profissional"},
    {"12", "MUDANCA_PRENOME", "Mudança de prenome ou qualquer alteração de nome"},
    {"99", "OUTROS", "Outros"},
    {"13", "PERDA_NACIONALIDADE", "Perda ou reaquisição de nacionalidade brasileira"},
    {"14", "RECONHECIMENTO_FILIACAO", "Reconhecimento de filiação"},
    {"15", "RECONHECIMENTO", "Reconhecimento de paternidade ou maternidade em ação de investigação"},
};
// Codes start again in each table: "02" is a marriage here but a change of name in the table
// above, so looking one up in the wrong list gives a wrong key and no error.
const TLinhaMotivo ANOTAC_NASC[] = {
    {"01", "AUSENCIA", "Ausência"},
    {"02", "CASAMENTO", "Casamento"},
    {"03", "EMANCIPACAO", "Emancipação"},
    {"04", "INTERDICAO", "Interdição"},
    {"05", "MORTE_PRESUMIDA", "Morte presumida"},
    // The key is SIRC's, doubled E included.
    {"06", "REESTABELECIMENTO", "Nulidade, anulação, separação, restabelecimento da sociedade conjugal e divórcio"},
    {"07", "OBITO", "Óbito"},
    {"99", "OUTROS", "Outros"},
};
// Code "99" stands before "05" here, so position does not follow the number. Sorting by code would
// change the order the clerks see.
const TLinhaMotivo AVERBA_CASA[] = {
    {"01", "ALTERACAO_REGIME_BENS", "Alteração do regime de bens"},
    {"02", "ANOTACAO_CPF", "Anotação de CPF"},
    {"03", "CONVERSAO_SEPARACAO_DIVORCIO", "Conversão de separação em divórcio"},
    {"04", "DIVORCIO", "Divórcio"},
    {"99", "OUTROS", "Outros"},
    {"05", "RESTABELECIMENTO_SOCIEDADE_CONJUGAL", "Restabelecimento da sociedade conjugal"},
    {"06", "SEPARACAO", "Separação"},
};
const TLinhaMotivo ANOTAC_CASA[] = {
    {"01", "AUSENCIA", "Ausência"},
    {"02", "INTERDICAO", "Interdição"},
    {"03", "MORTE_PRESUMIDA", "Morte presumida"},
    // The text the clerks have always seen.
    {"04", "NASCIMENTO", "Nascmiento"},
    {"05", "OBITO", "Óbito"},
    {"99", "OUTROS", "Outros"},
};
const TLinhaMotivo AVERBA_OBITO[] = {
    {"01", "ALTERACAO_LOCAL_SEPULTAMENTO", "Alteração de local de sepultamento"},
    {"02", "CREMACAO", "Cremação"},
    {"03", "DOACAO_CADAVER", "Doação de cadáver"},
    {"99", "OUTROS", "Outros"},
};
const TLinhaMotivo ANOTAC_OBITO[] = {
    {"01", "CASAMENTO", "Casamento"},
    {"02", "NASCIMENTO", "Nascimento"},
    {"99", "OUTROS", "Outros"},
};

// Taking the array by reference lets the compiler deduce N, so a row added to a table is picked up
// with no count to maintain. A plain pointer would lose the length.
template <size_t N>
void Preenche(TMotivosSIRC::TListaMotivos& p_Lista, const TLinhaMotivo (&p_Linhas)[N])
{
    // Emptying first means that filling a list again replaces its reasons instead of doubling
    // them.
    p_Lista.clear();
    // The texts are decoded as UTF-8 because the descriptions hold accented letters. The list owns
    // the objects through unique_ptr and frees them with itself.
    for (const TLinhaMotivo& l : p_Linhas)
        p_Lista.push_back(std::make_unique<TMotivo>(QString::fromUtf8(l.codigo), QString::fromUtf8(l.sigla),
                                                    QString::fromUtf8(l.descricao)));
}

}  // namespace

TMotivo::TMotivo(const QString& p_CodMotivo, const QString& p_SiglaSIRC, const QString& p_Descricao)
    : CODMOTIVO(p_CodMotivo)
    , SIGLA_SIRC(p_SiglaSIRC)
    , DESCRICAO(p_Descricao)
{
}

TMotivosSIRC::TMotivosSIRC()
{
    // Each list must be paired with its own table: all six have the same type, so a swapped pair
    // would compile and yield wrong keys.
    Preenche(FAverbaNasc, AVERBA_NASC);
    Preenche(FAnotacNasc, ANOTAC_NASC);
    Preenche(FAverbaCasa, AVERBA_CASA);
    Preenche(FAnotacCasa, ANOTAC_CASA);
    Preenche(FAverbaObito, AVERBA_OBITO);
    Preenche(FAnotacObito, ANOTAC_OBITO);
}

TMotivosSIRC& TMotivosSIRC::GetInstance()
{
    // Built on the first call and kept until the program ends. The language guarantees a single
    // construction even if several threads arrive here together.
    static TMotivosSIRC instancia;
    return instancia;
}

// Replaces the combo's content with one line per reason, in table order, such as "06 | Anotação de
// CPF".
void TMotivosSIRC::CarregaCombo(const TListaMotivos& p_Lista, TQZ_ComboSelecao& p_Combo, const QString& p_DisplayInicial)
{
    p_Combo.DefineValues({});
    QStringList valores;
    // The optional first line goes in as given, without a code; when it is empty, the list starts
    // directly with the first reason.
    if (!p_DisplayInicial.isEmpty())
        valores << p_DisplayInicial;
    for (const auto& m : p_Lista)
        valores << m->CODMOTIVO + QStringLiteral(" | ") + m->DESCRICAO;
    p_Combo.DefineValues(valores);
}

QString TMotivosSIRC::RetornaSigla(const TListaMotivos& p_Lista, const QString& p_CodMotivo, bool p_RetornaDefaultOutros)
{
    // Compares the whole code exactly and stops at the first match. In the birth amendments "13"
    // gives PERDA_NACIONALIDADE.
    for (const auto& m : p_Lista)
        if (m->CODMOTIVO == p_CodMotivo)
            return m->SIGLA_SIRC;
    // An unknown or empty code gives "OUTROS" if the caller asked for that default, otherwise an
    // empty string. The default is thus indistinguishable from a real "99", so a caller that must
    // notice unknown codes has to pass false.
    return p_RetornaDefaultOutros ? QStringLiteral("OUTROS") : QString();
}

// This and the five methods after it differ in the list they hand over; the line format is decided
// in CarregaCombo alone.
void TMotivosSIRC::CarregaAverbaNasc_ComboSelecao(TQZ_ComboSelecao& p_Combo, const QString& p_DisplayInicial)
{
    CarregaCombo(FAverbaNasc, p_Combo, p_DisplayInicial);
}
void TMotivosSIRC::CarregaAnotacNasc_ComboSelecao(TQZ_ComboSelecao& p_Combo, const QString& p_DisplayInicial)
{
    CarregaCombo(FAnotacNasc, p_Combo, p_DisplayInicial);
}
void TMotivosSIRC::CarregaAverbaCasa_ComboSelecao(TQZ_ComboSelecao& p_Combo, const QString& p_DisplayInicial)
{
    CarregaCombo(FAverbaCasa, p_Combo, p_DisplayInicial);
}
void TMotivosSIRC::CarregaAnotacCasa_ComboSelecao(TQZ_ComboSelecao& p_Combo, const QString& p_DisplayInicial)
{
    CarregaCombo(FAnotacCasa, p_Combo, p_DisplayInicial);
}
void TMotivosSIRC::CarregaAverbaObito_ComboSelecao(TQZ_ComboSelecao& p_Combo, const QString& p_DisplayInicial)
{
    CarregaCombo(FAverbaObito, p_Combo, p_DisplayInicial);
}
void TMotivosSIRC::CarregaAnotacObito_ComboSelecao(TQZ_ComboSelecao& p_Combo, const QString& p_DisplayInicial)
{
    CarregaCombo(FAnotacObito, p_Combo, p_DisplayInicial);
}

// The key lookups mirror the combo methods: a code chosen in a combo has to be looked up with the
// method for the same list.
QString TMotivosSIRC::RetornaSiglaMotivoAverbaNasc(const QString& p_CodMotivo, bool p_RetornaDefaultOutros) const
{
    return RetornaSigla(FAverbaNasc, p_CodMotivo, p_RetornaDefaultOutros);
}
QString TMotivosSIRC::RetornaSiglaMotivoAnotaNasc(const QString& p_CodMotivo, bool p_RetornaDefaultOutros) const
{
    return RetornaSigla(FAnotacNasc, p_CodMotivo, p_RetornaDefaultOutros);
}
QString TMotivosSIRC::RetornaSiglaMotivoAverbaCasa(const QString& p_CodMotivo, bool p_RetornaDefaultOutros) const
{
    return RetornaSigla(FAverbaCasa, p_CodMotivo, p_RetornaDefaultOutros);
}
QString TMotivosSIRC::RetornaSiglaMotivoAnotaCasa(const QString& p_CodMotivo, bool p_RetornaDefaultOutros) const
{
    return RetornaSigla(FAnotacCasa, p_CodMotivo, p_RetornaDefaultOutros);
}
QString TMotivosSIRC::RetornaSiglaMotivoAverbaObito(const QString& p_CodMotivo, bool p_RetornaDefaultOutros) const
{
    return RetornaSigla(FAverbaObito, p_CodMotivo, p_RetornaDefaultOutros);
}
QString TMotivosSIRC::RetornaSiglaMotivoAnotaObito(const QString& p_CodMotivo, bool p_RetornaDefaultOutros) const
{
    return RetornaSigla(FAnotacObito, p_CodMotivo, p_RetornaDefaultOutros);
}
