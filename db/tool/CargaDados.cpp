/*
 * Loads text files into database tables in two passes. In the first, Carrega runs LeArquivo on
 * each expected file it finds; that splits the lines with Campos, tests each field with Valor
 * against the column types the server reports, and keeps the raw texts in a TArquivo. Only when
 * every file has passed does the transaction start, and the second pass converts the same texts
 * again with Valor and writes them row by row. Results travel as a message text, empty for
 * success.
 */
#include "db/tool/CargaDados.h"

#include "core/data/FbCliente.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <optional>
#include <vector>

namespace CargaDados {

namespace {

// numero counts from 1 and includes skipped lines, so an error raised while writing still points
// at the right line of the file.
struct TLinha {
    int numero = 0;
    QStringList campos;
};

// colunas, tipos and the campos of each row run in parallel: index i means the same column in all
// three.
struct TArquivo {
    QString tabela;
    QString nome;  // as found in the folder
    QStringList colunas;
    std::vector<TColunaInfo> tipos;
    QStringList chave;
    std::vector<TLinha> linhas;
};

QString Onde(const TArquivo& p_Arquivo, int p_Linha)
{
    return QStringLiteral("%1, linha %2: ").arg(p_Arquivo.nome).arg(p_Linha);
}

// One line split at ";" outside double quotes; nullopt when a quote is left open.
std::optional<QStringList> Campos(const QString& p_Linha)
{
    QStringList campos;
    QString atual;
    bool aspas = false, citado = false;
    for (qsizetype i = 0; i < p_Linha.size(); ++i) {
        const QChar c = p_Linha.at(i);
        if (aspas) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < p_Linha.size() && p_Linha.at(i + 1) == QLatin1Char('"')) {
                    atual += c;
                    ++i;
                } else {
                    aspas = false;
                }
            } else {
                atual += c;
            }
        } else if (c == QLatin1Char('"') && atual.trimmed().isEmpty() && !citado) {
            // Quotes open only at the start of a field, after blanks at most, and those blanks are
            // dropped. In 5" the quote is an ordinary character.
            aspas = citado = true;
            atual.clear();
        } else if (c == QLatin1Char(';')) {
            campos << (citado ? atual : atual.trimmed());
            atual.clear();
            citado = false;
        } else if (!citado) {
            atual += c;
        } else if (!c.isSpace()) {
            return std::nullopt;  // text after the closing quote
        }
    }
    if (aspas)
        return std::nullopt;
    // The last field has no ";" after it and is added here, so a line ending in ";" has one more,
    // empty field.
    campos << (citado ? atual : atual.trimmed());
    return campos;
}

QStringList Consulta(TConexaoFirebird& p_Con, const QString& p_Sql, const QString& p_Parametro)
{
    QStringList l;
    TComandoFirebird c(p_Con, p_Sql);
    c.DefineParametros({p_Parametro});
    c.Abre();
    // The catalogue pads its names with blanks; untrimmed, they would never equal the names in a
    // file's header.
    while (c.Proximo())
        l << c.Valor(0).toString().trimmed();
    c.Fecha();
    return l;
}

// The value of one field for its column, or the reason it cannot be.
std::optional<QVariant> Valor(const QString& p_Texto, const TColunaInfo& p_Coluna, QString& p_Erro)
{
    // NULL is a valid answer, a null QVariant, and differs from nullopt, which means refused. A
    // quoted empty field becomes NULL too.
    if (p_Texto.isEmpty())
        return QVariant();
    switch (p_Coluna.tipo) {
    case TTipoColuna::Inteiro: {
        bool ok = false;
        const qlonglong v = p_Texto.toLongLong(&ok);
        if (!ok) {
            p_Erro = QStringLiteral("\"%1\" não é um número inteiro").arg(p_Texto);
            return std::nullopt;
        }
        return QVariant(v);
    }
    case TTipoColuna::Escalado:
    case TTipoColuna::Flutuante: {
        // Digits are needed on both sides of the separator, and only one separator is taken:
        // 1.234,56 is refused, while 1.234 means one and 234 thousandths.
        static const QRegularExpression numero(QStringLiteral("^-?[0-9]+([.,][0-9]+)?$"));
        if (!numero.match(p_Texto).hasMatch()) {
            p_Erro = QStringLiteral("\"%1\" não é um número (use vírgula ou ponto para os decimais)").arg(p_Texto);
            return std::nullopt;
        }
        QString t = p_Texto;
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        if (p_Coluna.tipo == TTipoColuna::Flutuante)
            return QVariant(t.toDouble());
        // Money travels as its exact digits, never through a binary double.
        const qsizetype ponto = t.indexOf(QLatin1Char('.'));
        QString decimais = ponto >= 0 ? t.mid(ponto + 1) : QString();
        // Extra decimals are refused, never rounded, even when they are zeros: 1,500 does not fit
        // a column of scale 2.
        if (decimais.size() > p_Coluna.escala) {
            p_Erro = QStringLiteral("\"%1\" tem mais de %2 casas decimais").arg(p_Texto).arg(p_Coluna.escala);
            return std::nullopt;
        }
        decimais = decimais.leftJustified(p_Coluna.escala, QLatin1Char('0'));
        bool ok = false;
        TNumeroEscalado n;
        // Joins the digits as text, which keeps the sign of values between -1 and 0. With scale 2,
        // -12,5 becomes "-12" + "50" = -1250, and -0,05 becomes "-0" + "05" = -5.
        n.valor = ((ponto >= 0 ? t.left(ponto) : t) + decimais).toLongLong(&ok);
        n.escala = p_Coluna.escala;
        if (!ok) {
            p_Erro = QStringLiteral("\"%1\" é grande demais").arg(p_Texto);
            return std::nullopt;
        }
        return QVariant::fromValue(n);
    }
    case TTipoColuna::Data: {
        const QDate d = QDate::fromString(p_Texto, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid()) {
            p_Erro = QStringLiteral("\"%1\" não é uma data dd/mm/aaaa").arg(p_Texto);
            return std::nullopt;
        }
        return QVariant(d);
    }
    case TTipoColuna::Texto:
        // A tamanho of 0 or less turns the length check off.
        if (p_Coluna.tamanho > 0 && p_Texto.size() > p_Coluna.tamanho) {
            p_Erro = QStringLiteral("o texto tem %1 caracteres e a coluna %2 aceita %3")
                         .arg(p_Texto.size())
                         .arg(p_Coluna.campo.isEmpty() ? p_Coluna.nome : p_Coluna.campo)
                         .arg(p_Coluna.tamanho);
            return std::nullopt;
        }
        return QVariant(p_Texto);
    default:
        p_Erro = QStringLiteral("a coluna não pode ser carregada de um arquivo de texto");
        return std::nullopt;
    }
}

// Reads and checks one file against its table; empty on success.
QString LeArquivo(TConexaoFirebird& p_Con, const QString& p_Caminho, TArquivo& a)
{
    // Expects tabela and nome already set by Carrega, and fills in the rest of the TArquivo as it
    // goes.
    QFile f(p_Caminho);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("Não foi possível ler ") + a.nome + QStringLiteral(": ") + f.errorString();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString texto = utf8(f.readAll());
    // Asked only after the text is built, since decoding is what finds the error.
    if (utf8.hasError())
        return a.nome + QStringLiteral(": o arquivo não está em UTF-8.");
    const QStringList linhas = texto.split(QLatin1Char('\n'));

    const QStringList existentes = Consulta(
        p_Con, QStringLiteral("SELECT RDB$FIELD_NAME FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = ?"), a.tabela);
    a.chave = Consulta(p_Con,
                       QStringLiteral("SELECT S.RDB$FIELD_NAME FROM RDB$RELATION_CONSTRAINTS C JOIN RDB$INDEX_SEGMENTS S "
                                      "ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME WHERE C.RDB$RELATION_NAME = ? AND "
                                      "C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' ORDER BY S.RDB$FIELD_POSITION"),
                       a.tabela);
    if (existentes.isEmpty() || a.chave.isEmpty())
        return a.nome + QStringLiteral(": a tabela %1 não existe neste banco de dados ou não tem chave.").arg(a.tabela);
    for (int i = 0; i < linhas.size(); ++i) {
        QString linha = linhas.at(i);
        if (linha.endsWith(QLatin1Char('\r')))
            linha.chop(1);
        // A byte order mark left here would become part of the first column's name, or hide the
        // "#" of a comment line.
        if (i == 0 && linha.startsWith(QChar(0xFEFF)))
            linha.remove(0, 1);
        // A row whose first field begins with "#" would be skipped as a comment; written in quotes
        // it is kept, as the line then starts with the quote.
        if (linha.trimmed().isEmpty() || linha.trimmed().startsWith(QLatin1Char('#')))
            continue;
        const std::optional<QStringList> campos = Campos(linha);
        if (!campos)
            return Onde(a, i + 1) + QStringLiteral("aspas não fechadas ou texto depois das aspas.");
        // Empty colunas marks that the header is still to come. Campos gives at least one field,
        // and each must name a real column, so the list is never empty after this block.
        if (a.colunas.isEmpty()) {
            for (const QString& nome : *campos) {
                const QString coluna = nome.trimmed().toUpper();
                // Has to come before the SELECT below, which joins these names into its text. It
                // also refuses the empty name left by a ";" at the end of the header.
                if (!existentes.contains(coluna))
                    return Onde(a, i + 1) + QStringLiteral("a tabela %1 não tem a coluna \"%2\".").arg(a.tabela, nome);
                if (a.colunas.contains(coluna))
                    return Onde(a, i + 1) + QStringLiteral("a coluna %1 aparece duas vezes.").arg(coluna);
                a.colunas << coluna;
            }
            // The write matches rows by the whole key, so every key column must be among those the
            // file supplies.
            for (const QString& chave : std::as_const(a.chave))
                if (!a.colunas.contains(chave))
                    return Onde(a, i + 1) + QStringLiteral("falta a coluna %1, a chave da tabela %2.").arg(chave, a.tabela);
            // The columns' types as the database declares them.
            TComandoFirebird tipos(p_Con, QStringLiteral("SELECT ") + a.colunas.join(QStringLiteral(", ")) +
                                              QStringLiteral(" FROM ") + a.tabela + QStringLiteral(" WHERE 1 = 0"));
            // Selecting in the header's order makes tipos[i] describe colunas[i]; the false
            // condition brings the types without any row.
            tipos.Abre();
            a.tipos = tipos.Colunas();
            tipos.Fecha();
            continue;
        }
        // Must precede the loop, which uses the field's index to reach into tipos and colunas.
        if (campos->size() != a.colunas.size())
            return Onde(a, i + 1) + QStringLiteral("%1 campo(s) onde o cabeçalho tem %2.")
                                        .arg(campos->size())
                                        .arg(a.colunas.size());
        for (int c = 0; c < campos->size(); ++c) {
            QString erro;
            // Only the verdict counts here; the value is dropped and made again when the row is
            // written.
            if (!Valor(campos->at(c), a.tipos[c], erro))
                return Onde(a, i + 1) + a.colunas.at(c) + QStringLiteral(": ") + erro + QLatin1Char('.');
            // Valor accepts an empty field as NULL, so the key needs this check of its own.
            if (campos->at(c).isEmpty() && a.chave.contains(a.colunas.at(c)))
                return Onde(a, i + 1) + QStringLiteral("a chave %1 não pode ficar vazia.").arg(a.colunas.at(c));
        }
        a.linhas.push_back({i + 1, *campos});
    }
    // A file of comments and blank lines alone is an error, but a header without rows passes and
    // is reported with 0 lines.
    if (a.colunas.isEmpty())
        return a.nome + QStringLiteral(": o arquivo não tem a linha com os nomes das colunas.");
    return QString();
}

}  // namespace

const QStringList& TabelasCarregaveis()
{
    static const QStringList tabelas{QStringLiteral("CIDADE"),           QStringLiteral("ZIDAZUZO"),
                                     QStringLiteral("ESCREVENTE"),       QStringLiteral("PARAMETRO_CARTORIO"),
                                     QStringLiteral("SELO_CLASSIFICACAO"), QStringLiteral("ATOS_TJ"),
                                     QStringLiteral("ATOS_FAIXA"),    QStringLiteral("SELO_ESTOQUE")};
    return tabelas;
}

QString Carrega(TConexaoFirebird& p_Conexao, const QString& p_Pasta, QStringList& p_Resumo)
{
    p_Resumo.clear();
    const QDir pasta(p_Pasta);
    if (!pasta.exists())
        return QStringLiteral("Pasta não encontrada: ") + p_Pasta;
    // Names compared without case, as an office's files come from many systems.
    QMap<QString, QString> presentes;
    // Two names that differ only in case share one entry, and the one listed later is the one
    // loaded.
    for (const QFileInfo& info : pasta.entryInfoList(QDir::Files))
        presentes.insert(info.fileName().toUpper(), info.fileName());

    std::vector<TArquivo> arquivos;
    try {
        // Going by the table list and not by the folder fixes the loading order and leaves other
        // files in the folder ignored.
        for (const QString& tabela : TabelasCarregaveis()) {
            const QString nome = presentes.value(tabela + QStringLiteral(".TXT"));
            if (nome.isEmpty())
                continue;
            TArquivo a;
            a.tabela = tabela;
            a.nome = nome;
            const QString erro = LeArquivo(p_Conexao, pasta.filePath(nome), a);
            if (!erro.isEmpty())
                return erro + QStringLiteral("\nNada foi carregado.");
            arquivos.push_back(std::move(a));
        }
    } catch (const EFirebird& e) {
        return e.Mensagem() + QStringLiteral("\nNada foi carregado.");
    }
    if (arquivos.empty())
        return QStringLiteral("Nenhum arquivo de dados em ") + p_Pasta + QStringLiteral(" (esperados: ") +
               TabelasCarregaveis().join(QStringLiteral(".TXT, ")) + QStringLiteral(".TXT).");

    // Nothing has been written up to here, so the returns above have nothing to undo.
    p_Conexao.IniciaTransacao();
    for (const TArquivo& a : arquivos) {
        // One "?" for each column. For columns A and B with key A the command reads UPDATE OR
        // INSERT INTO T (A, B) VALUES (?, ?) MATCHING (A).
        QStringList marcas;
        for (qsizetype i = 0; i < a.colunas.size(); ++i)
            marcas << QStringLiteral("?");
        // Table and column names come from the database's own catalogue, never from the file as typed.
        TComandoFirebird grava(p_Conexao, QStringLiteral("UPDATE OR INSERT INTO ") + a.tabela + QStringLiteral(" (") +
                                              a.colunas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                                              marcas.join(QStringLiteral(", ")) + QStringLiteral(") MATCHING (") +
                                              a.chave.join(QStringLiteral(", ")) + QStringLiteral(")"));
        for (const TLinha& l : a.linhas) {
            std::vector<QVariant> valores;
            for (int c = 0; c < l.campos.size(); ++c) {
                QString erro;
                // Dereferenced without a test because LeArquivo accepted this same text for this
                // same type. A change that lets Valor answer differently between the passes would
                // break that.
                valores.push_back(*Valor(l.campos.at(c), a.tipos[c], erro));
            }
            try {
                grava.DefineParametros(valores);
                grava.Executa();
            } catch (const EFirebird& e) {
                // Undoes the rows of earlier files as well, and so their lines leave the summary
                // too.
                p_Conexao.Rollback();
                p_Resumo.clear();
                return Onde(a, l.numero) + e.Mensagem() + QStringLiteral("\nNada foi carregado.");
            }
        }
        p_Resumo << QStringLiteral("%1: %2 linha(s)").arg(a.nome).arg(a.linhas.size());
    }
    // The server can still refuse the work at this point, so success is answered only after the
    // commit returns.
    try {
        p_Conexao.Commit();
    } catch (const EFirebird& e) {
        p_Resumo.clear();
        return e.Mensagem() + QStringLiteral("\nNada foi carregado.");
    }
    return QString();
}

}  // namespace CargaDados
