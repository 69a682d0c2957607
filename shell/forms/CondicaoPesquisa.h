#pragma once
// The pieces of a register form's search query that come from typed text:
// the condition of the search bar, the descendants' extra condition and the
// joining of the parts. Every typed value reaches SQL through QuotedStr or as
// a number; column names come from the program's own mapping.
#include "core/base/DataHora.h"
#include "core/data/DataSetMemoria.h"

#include <QString>
#include <QStringList>

enum class TTipoColunaPesquisa { Numerica, Data, Texto, Fonetica, Hora };

struct TCondicaoPesquisa {
    QString condicao;  // without its leading " AND " / "WHERE "
    // The message the text deserves ("Conteúdo da pesquisa é inválido..." or "Data inválida."), or empty.
    QString erro;
    // What the search orders by instead of its field's index ("ORDER BY"
    // left out), when walking that index would read it whole; or empty.
    QString ordem;
    // With ordem: the condition of each range alone, which the field's index
    // serves in its order.
    QStringList alternativas;
    // With ordem: the FROM the search reads instead of the form's, or empty.
    QString from;
};

// The condition on p_Coluna for a trimmed, upper-cased search text that is
// neither empty nor "%". A phonetic column (one that holds the phonetic keys
// of a name) is matched by the text and also by the key of the text, in the
// column's order.
TCondicaoPesquisa MontaCondicaoPesquisa(TTipoColunaPesquisa p_Tipo, const QString& p_Coluna, const QString& p_Texto);

// Whether p_Valor is among what the condition MontaCondicaoPesquisa builds
// for a text column from p_Texto matches, as Firebird's LIKE compares.
bool AtendePesquisaTexto(const QString& p_Valor, const QString& p_Texto);

// The column the search orders by: the grid's field, or, when the select
// names an expression with the field's name ("CASE ... END AS SITUACAOREGISTRO"),
// the search column itself, qualified by the first table of the FROM, so that
// its index gives the order.
QString ColunaOrdemPesquisa(const QString& p_Select, const QString& p_From, const QString& p_Campo,
                            const QString& p_ColunaPesquisa);

// A search column of a table the FROM joins to the entries by one key,
// "JOIN LOCALIDADE L ON (O.CODLOCALIDADE = L.CODLOCALIDADE)" for "L.NOMELOCALIDADE".
struct TJuncaoPesquisa {
    QString tabela;         // LOCALIDADE
    QString alias;          // L
    QString chave;          // L.CODLOCALIDADE
    QString chaveEntradas;  // O.CODLOCALIDADE
    QString tabelaEntradas;  // OBITO, the table of that column's alias
    // The FROM with that table joined to the entries' rows as an outer join,
    // so that the entries are read first (rows as before where the search's
    // condition asks for a row of that table).
    QString fromExterno;
};
// The join p_Coluna lies in (a bare column in the table whose alias the
// select names it with); empty when it lies in no table joined so.
TJuncaoPesquisa JuncaoDaColunaPesquisa(const QString& p_Select, const QString& p_From, const QString& p_Coluna);

// Every keyword WHERE (upper case, a whole word) outside quoted values becomes AND.
QString TrocaWherePorAnd(const QString& p_Texto);
// True when the keyword WHERE occurs outside quoted values.
bool ContemWhere(const QString& p_Texto);

// A search shows at most this many rows; a broader one shows them and says
// that there are more, so that it answers as fast at a million entries as at
// a thousand.
constexpr int LIMITE_LINHAS_PESQUISA = 1000;
// A register form's search shows this many rows first, and the rest up to
// LIMITE_LINHAS_PESQUISA as the clerk scrolls to its end: a broad search
// shows its first rows at once.
constexpr int PAGINA_PESQUISA = 100;
// The select with "FIRST p_Limite + 1" after its SELECT (the extra row tells
// that there are more); a select that already limits its rows is kept.
QString LimitaLinhasPesquisa(const QString& p_Select, int p_Limite = LIMITE_LINHAS_PESQUISA);
// The rows past the first p_Limite, read only to tell that there are more,
// leave the dataset as if never read; answers whether there were any.
bool CortaLinhasAlemDoLimite(TDataSetMemoria& p_Dados, int p_Limite = LIMITE_LINHAS_PESQUISA);
// The line that tells the clerk a search showed only its first p_Limite rows.
QString AvisoMaisLinhas(int p_Limite = LIMITE_LINHAS_PESQUISA);
// The line under a first page: scrolling the grid shows more.
QString AvisoRolarParaMais(int p_Pagina = PAGINA_PESQUISA);

// A column or alias.column the program names: letters, digits, "_" and "$", one dot at most.
bool IdentificadorValido(const QString& p_Nome);

// The extra condition a register form adds to its search, built only from
// typed values: each comparison quotes its text or writes its number, and a
// column that is not a plain identifier is refused by an exception.
class TCondicaoFiltro {
public:
    // Connectors, written as the form wants its text to begin or join.
    TCondicaoFiltro& Where();
    TCondicaoFiltro& And();
    TCondicaoFiltro& Or();
    TCondicaoFiltro& AbreParenteses();
    TCondicaoFiltro& FechaParenteses();

    TCondicaoFiltro& Igual(const QString& p_Coluna, const QString& p_Texto);
    TCondicaoFiltro& Igual(const QString& p_Coluna, qint64 p_Numero);
    // Equal as an expression, which no index of the column serves: for a value
    // most rows hold, so that the other conditions' index reads the rows and
    // this one only keeps or drops each.
    TCondicaoFiltro& IgualSemIndice(const QString& p_Coluna, const QString& p_Texto);
    TCondicaoFiltro& Diferente(const QString& p_Coluna, const QString& p_Texto);
    TCondicaoFiltro& Diferente(const QString& p_Coluna, qint64 p_Numero);
    TCondicaoFiltro& Maior(const QString& p_Coluna, qint64 p_Numero);
    TCondicaoFiltro& Menor(const QString& p_Coluna, qint64 p_Numero);
    // The column starts with the text (a "%" inside it is a wildcard).
    TCondicaoFiltro& Comeca(const QString& p_Coluna, const QString& p_Texto);
    TCondicaoFiltro& Entre(const QString& p_Coluna, TDateTime p_De, TDateTime p_Ate);
    TCondicaoFiltro& EntreNumeros(const QString& p_Coluna, qint64 p_De, qint64 p_Ate);
    TCondicaoFiltro& EmLista(const QString& p_Coluna, const QStringList& p_Textos);
    TCondicaoFiltro& Nulo(const QString& p_Coluna);

    bool Vazia() const { return m_Texto.trimmed().isEmpty(); }
    const QString& Texto() const { return m_Texto; }

private:
    TCondicaoFiltro& Compara(const QString& p_Coluna, const QString& p_Operador, const QString& p_Valor);
    static const QString& Coluna(const QString& p_Coluna);
    QString m_Texto;
};
