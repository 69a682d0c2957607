/*
 * Builds the SQL pieces and column headings for a search of births, marriages, deaths or Livro E
 * entries, hands them to the generic search window as named text lists, and copies the row chosen
 * there into the object's properties. ConsultaRegistrosDoAcervo drives the sequence: it creates
 * the window, has PreparaConsulta describe the search, shows the window modally and then calls
 * LeRegistroEscolhido. The steps meet in the window's dataset, so a field read at the end must be
 * among the columns selected at the start. A change to one kind of record therefore usually
 * touches both switches.
 */
#include "acts/acervo/ConsultarRegistroAcervo.h"

#include "core/widgets/JanelaModal.h"
#include "core/widgets/Janelas.h"
#include "core/widgets/RegistroFormularios.h"
#include "shell/forms/FrmConsulta.h"
#include "shell/forms/ListasNomeadas.h"

#include <QCheckBox>

#include <memory>

namespace {

// Consulta fills this by position, and every member is a QString, so two swapped values would
// compile and only show up as broken SQL or wrong headings.
struct TConsultaTipo {
    QString palavra, select, from, whereFixo, order, titulos;
};

// The three marriage kinds share these eight columns and differ only in their WHERE. Their order
// must match titulosCasamento, which pairs headings with columns by position.
const QString SELECT_CASAMENTO = QStringLiteral(
    "SELECT NVO.NOMENOIVO, C.PROCESSO, NVA.NOMENOIVA, C.LIVROCASAMENTO, C.FOLHACASAMENTO, C.FRENTEVERSO, "
    "C.ORDEMCASAMENTO, C.DATACASAMENTO");
// Both joins are inner, so a marriage whose groom or bride row is missing does not appear in the
// search.
const QString FROM_CASAMENTO = QStringLiteral(
    "FROM CASAMENTO C JOIN NOIVO NVO  ON  (C.CODNOIVO = NVO.CODNOIVO) JOIN NOIVA NVA ON (NVA.CODNOIVA = C.CODNOIVA)");

// Keeps marriages that have a book number and are not in situation 'C'. The comparison with 'C'
// also drops rows whose SITUACAOREGISTRO is null, because in SQL such a comparison is not true.
// The letter goes straight between the quotes: "U" gives C.TIPOCASAMENTO = 'U'.
QString CasamentosRegistrados(const char* p_Tipo)
{
    return QStringLiteral(" WHERE (C.LIVROCASAMENTO IS NOT NULL) AND (C.SITUACAOREGISTRO <> 'C') AND "
                          "(C.TIPOCASAMENTO = '%1') ")
        .arg(QLatin1String(p_Tipo));
}

// Book, page and order number must all be absent, and both null and 0 count as absent. A process
// with book 0, page null and order 0 is listed; one with book 12 and no page is not. A
// registration date also excludes the row.
QString ProcessosSemRegistro(const char* p_Tipo)
{
    return QStringLiteral(
               " WHERE ((C.LIVROCASAMENTO IS NULL) OR (C.LIVROCASAMENTO = 0)) AND ((C.FOLHACASAMENTO IS NULL) OR "
               "(C.FOLHACASAMENTO = 0)) AND ((C.ORDEMCASAMENTO IS NULL) OR (C.ORDEMCASAMENTO = 0)) AND "
               "(C.SITUACAOREGISTRO <> 'C') AND (C.TIPOCASAMENTO = '%1') AND (C.DATAREGISTRO IS NULL) ")
        .arg(QLatin1String(p_Tipo));
}

// Returns false and leaves c untouched for a kind that has no search. The switch has no default
// label, so a compiler can warn when a new enumerator is not handled; the final return covers
// values outside the enumeration.
bool Consulta(TConsultarRegistroAcervo::TTabela p_Tabela, bool p_Habilitacao, TConsultaTipo& c)
{
    using T = TConsultarRegistroAcervo;
    const QString ordemCasamento = QStringLiteral("ORDER BY NOMENOIVO, LIVROCASAMENTO, FOLHACASAMENTO, ORDEMCASAMENTO");
    const QString titulosCasamento = QStringLiteral("Noivo, Processo, Noiva, Livro, Folha, FV, Termo, Casamento");
    switch (p_Tabela) {
    case T::tbNascimento:
        c = {QStringLiteral("Nascimento"),
             QStringLiteral("SELECT NOME, CODNASCIMENTO, LIVRONASCIMENTO, FOLHANASCIMENTO, FRENTEVERSO, "
                            "ORDEMNASCIMENTO, NOMEMAE, DATANASC, DATAREGISTRO"),
             QStringLiteral("FROM NASCIMENTO"), QStringLiteral(" WHERE (SITUACAOREGISTRO <> 'C') "),
             QStringLiteral("ORDER BY NOME, LIVRONASCIMENTO, FOLHANASCIMENTO, ORDEMNASCIMENTO"),
             QStringLiteral("Nome, Cód. Nascimento, Livro, Folha, FV, Termo, Nome Mãe, Nascimento, Registro")};
        return true;
    case T::tbCasamentoCivil:
    case T::tbCasamentoReligioso: {
        // The flag changes only the WHERE. Columns and headings stay the same, so
        // LeRegistroEscolhido reads a process and a registered marriage in the same way.
        const char* tipo = p_Tabela == T::tbCasamentoCivil ? "C" : "R";
        c = {QStringLiteral("Casamento"), SELECT_CASAMENTO, FROM_CASAMENTO,
             p_Habilitacao ? ProcessosSemRegistro(tipo) : CasamentosRegistrados(tipo), ordemCasamento,
             titulosCasamento};
        return true;
    }
    case T::tbUniaoEstavel:
        // The process flag is not consulted here: this kind lists registered entries whatever the
        // caller passed.
        c = {QStringLiteral("Casamento"), SELECT_CASAMENTO, FROM_CASAMENTO, CasamentosRegistrados("U"),
             ordemCasamento, titulosCasamento};
        return true;
    case T::tbObito:
        c = {QStringLiteral("Óbito"),
             QStringLiteral("SELECT NOME, CODOBITO, LIVROOBITO, FOLHAOBITO, FRENTEVERSO, ORDEMOBITO, DATAOBITO, "
                            "DATAREGISTRO"),
             QStringLiteral("FROM OBITO"), QStringLiteral(" WHERE (SITUACAOREGISTRO <> 'C')"),
             QStringLiteral("ORDER BY NOME, LIVROOBITO, FOLHAOBITO, ORDEMOBITO"),
             QStringLiteral("Nome, Cód. Óbito, Livro, Folha, FV, Termo, Óbito, Registro")};
        return true;
    case T::tbLivroE:
        // No fixed condition is added to this view. The column list also has no FRENTEVERSO, which
        // is why the Livro E case of LeRegistroEscolhido does not read it.
        c = {QStringLiteral("Livro E"),
             QStringLiteral("SELECT NOME, CODLIVROE, LIVRO, FOLHA, TERMO, TIPO, DATAREGISTRO "),
             QStringLiteral("FROM V_CONSULTALIVROE"), QString(), QStringLiteral("ORDER BY NOME, LIVRO, FOLHA, TERMO"),
             QStringLiteral("Nome, Cód. Livro E, Livro, Folha, Termo, Tipo, Registro")};
        return true;
    case T::tbEscritura:
    case T::tbProcuracao:
        return false;
    }
    return false;
}

}  // namespace

// Asks Consulta first, so a refused kind leaves the window untouched. An accepted one gets its
// title, its headings under "TITULO GRID" and its SQL pieces under "SQL SELECT".
bool TConsultarRegistroAcervo::PreparaConsulta(TFrmConsulta& p_Janela, TTabela p_Tabela, bool p_HabilitacaoCasamento)
{
    TConsultaTipo c;
    if (!Consulta(p_Tabela, p_HabilitacaoCasamento, c))
        return false;
    // Repeats the choice made in Consulta so that the title agrees with the list: with the flag
    // set, tbUniaoEstavel is still titled as registered entries.
    const bool processos =
        p_HabilitacaoCasamento && (p_Tabela == tbCasamentoCivil || p_Tabela == tbCasamentoReligioso);
    p_Janela.setWindowTitle(processos ? QStringLiteral("Consulta - Processos de Casamento")
                                      : QStringLiteral("Consulta - Registros ") + c.palavra);
    // Closing the dataset first keeps rows of an earlier search from standing under the new
    // headings.
    p_Janela.CDSConsulta().Fecha();
    QStringList titulos;
    int n = 0;
    // Numbering starts at 1: "Nome, Cód. Óbito" becomes COLUNA_1=Nome and COLUNA_2=Cód. Óbito.
    // Since the comma separates headings, a heading cannot contain one.
    for (const QString& t : c.titulos.split(QLatin1Char(',')))
        titulos << QStringLiteral("COLUNA_%1=").arg(++n) + t.trimmed();
    p_Janela.JvMultiStrHolderConsulta->AdicionaItem(QStringLiteral("TITULO GRID"), titulos);
    p_Janela.ChkBxQualquerCampo->setVisible(false);
    p_Janela.ChkBxQualquerCampo->setEnabled(false);
    // Each entry is NAME=value, and a value may hold further equals signs, as the marriage
    // conditions do, so only the first one ends the name.
    QStringList sql{QStringLiteral("SELECT=") + c.select, QStringLiteral("FROM=") + c.from,
                    QStringLiteral("WHERE_FIXO=") + c.whereFixo, QStringLiteral("WHERE_FILTRO="),
                    QStringLiteral("ORDER_BY=") + c.order, QStringLiteral("PRIMARY_KEY=")};
    if (p_Tabela == tbLivroE)
        // No name matches an entry without a participant: a search by name
        // reads the participants alone, in the order of the persons' name
        // index, and shows its first page without sorting every match.
        sql << QStringLiteral("COLUNA_PESQUISA=NOME") << QStringLiteral("FROM_PESQUISA=FROM V_CONSULTALIVROE_NOME")
            << QStringLiteral("ORDER_BY_PESQUISA=ORDER BY NOME");
    p_Janela.JvMultiStrHolderConsulta->AdicionaItem(QStringLiteral("SQL SELECT"), sql);
    return true;
}

// Needs an open dataset standing on a row, and the same p_Tabela that prepared the search, because
// the field names differ by kind. When one object is reused for a birth and then a marriage,
// DATAAUXILIAR still holds the birth date afterwards.
void TConsultarRegistroAcervo::LeRegistroEscolhido(TFrmConsulta& p_Janela, TTabela p_Tabela)
{
    TDataSetMemoria& d = p_Janela.CDSConsulta();
    auto texto = [&d](const char* p_Campo) { return d.CampoPorNome(QString::fromLatin1(p_Campo)).ComoTexto().trimmed(); };
    auto inteiro = [&d](const char* p_Campo) { return d.CampoPorNome(QString::fromLatin1(p_Campo)).ComoInteiro(); };
    auto data = [&d](const char* p_Campo) { return d.CampoPorNome(QString::fromLatin1(p_Campo)).ComoDataHora(); };
    switch (p_Tabela) {
    case tbNascimento:
        NOME = texto("NOME");
        LIVRO = inteiro("LIVRONASCIMENTO");
        FOLHA = inteiro("FOLHANASCIMENTO");
        TERMO = inteiro("ORDEMNASCIMENTO");
        FRENTEVERSO = texto("FRENTEVERSO");
        DATAREGISTRO = data("DATAREGISTRO");
        DATAAUXILIAR = data("DATANASC");
        CHAVE = inteiro("CODNASCIMENTO");
        break;
    case tbCasamentoCivil:
    case tbCasamentoReligioso:
    case tbUniaoEstavel:
        NOME = texto("NOMENOIVO");
        NOMEAUX = texto("NOMENOIVA");
        LIVRO = inteiro("LIVROCASAMENTO");
        FOLHA = inteiro("FOLHACASAMENTO");
        TERMO = inteiro("ORDEMCASAMENTO");
        FRENTEVERSO = texto("FRENTEVERSO");
        // The marriage SELECT brings no registration date, so DATAREGISTRO receives the date of
        // the marriage here.
        DATAREGISTRO = data("DATACASAMENTO");
        CHAVE = inteiro("PROCESSO");
        break;
    case tbObito:
        NOME = texto("NOME");
        LIVRO = inteiro("LIVROOBITO");
        FOLHA = inteiro("FOLHAOBITO");
        TERMO = inteiro("ORDEMOBITO");
        FRENTEVERSO = texto("FRENTEVERSO");
        DATAREGISTRO = data("DATAREGISTRO");
        DATAAUXILIAR = data("DATAOBITO");
        CHAVE = inteiro("CODOBITO");
        break;
    case tbLivroE:
        NOME = texto("NOME");
        LIVRO = inteiro("LIVRO");
        FOLHA = inteiro("FOLHA");
        TERMO = inteiro("TERMO");
        DATAREGISTRO = data("DATAREGISTRO");
        CHAVE = inteiro("CODLIVROE");
        break;
    case tbEscritura:
    case tbProcuracao:
        break;
    }
}

// Every false return happens before LeRegistroEscolhido, so the properties keep their earlier
// values when nothing was chosen.
bool TConsultarRegistroAcervo::ConsultaRegistrosDoAcervo(TTabela p_Tabela, bool p_HabilitacaoCasamento)
{
    // PreparaConsulta would refuse these kinds as well; testing here avoids creating a window for
    // nothing.
    if (p_Tabela == tbEscritura || p_Tabela == tbProcuracao)
        return false;
    // The unique_ptr owns the window and destroys it on every return. The cast pointer owns
    // nothing, and it is null both when no window was created and when it has another class, so
    // one test covers both cases.
    std::unique_ptr<QWidget> janela(CriaFormularioPorClasse(QStringLiteral("TFrmConsulta")));
    auto* consulta = qobject_cast<TFrmConsulta*>(janela.get());
    if (!consulta || !PreparaConsulta(*consulta, p_Tabela, p_HabilitacaoCasamento))
        return false;
    ExibeModal(*consulta);
    // A closed window is not yet a choice: the tag must be 1, and the dataset must be open before
    // it is asked whether it has rows.
    if (Tag(consulta) != 1 || !consulta->CDSConsulta().Ativo() || consulta->CDSConsulta().Vazio())
        return false;
    // Must run before the function returns, since the dataset goes away with the window.
    LeRegistroEscolhido(*consulta, p_Tabela);
    return true;
}
