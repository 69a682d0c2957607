#pragma once
// Grows the record tables of a benchmark's database to an office's size:
// every column of each row filled as an office's are, in slices of their
// own transactions, and the indexes' selectivities brought up to date.
#include "bench/NomesBench.h"

#include "core/base/ChaveFonetica.h"
#include "core/data/FbCliente.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <map>
#include <vector>

struct TColuna {
    QString nome;
    int tipo = 0;
    int tamanho = 0;
};

inline std::vector<TColuna> Colunas(TConexaoFirebird& p_Con, const QString& p_Tabela)
{
    std::vector<TColuna> c;
    TComandoFirebird cmd(p_Con, QStringLiteral(
                                    "SELECT TRIM(R.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, COALESCE(F.RDB$CHARACTER_LENGTH, "
                                    "F.RDB$FIELD_LENGTH) FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON "
                                    "(R.RDB$FIELD_SOURCE = F.RDB$FIELD_NAME) WHERE R.RDB$RELATION_NAME = ? AND "
                                    "F.RDB$COMPUTED_BLR IS NULL ORDER BY R.RDB$FIELD_POSITION"));
    cmd.DefineParametros({p_Tabela});
    cmd.Abre();
    while (cmd.Proximo())
        c.push_back({cmd.Valor(0).toString(), cmd.Valor(1).toInt(), cmd.Valor(2).toInt()});
    cmd.Fecha();
    return c;
}

// A value of row :I for every column of the table, spread as an office's are:
// names from the common first names and surnames, books of 300 pages of two
// terms, dates over seventy years, one-letter codes over a few letters; the
// columns in p_Fixos take the expression given.
inline void Preenche(TConexaoFirebird& p_Con, const QString& p_Tabela, int p_De, int p_Ate,
              const std::map<QString, QString>& p_Fixos)
{
    if (p_De >= p_Ate)
        return;
    const int prenomes = int(std::size(PRENOMES));
    const int sobrenomes = int(std::size(SOBRENOMES));
    QStringList nomes, valores;
    for (const TColuna& c : Colunas(p_Con, p_Tabela)) {
        QString v;
        if (auto f = p_Fixos.find(c.nome); f != p_Fixos.end())
            v = f->second;
        else if (c.tipo == 261)  // blobs stay empty
            continue;
        else if (c.tipo == 7 || c.tipo == 8 || c.tipo == 16)
            v = QStringLiteral("MOD(:I * 7919, 1000)");
        else if (c.tipo == 12 || c.tipo == 35)
            v = QStringLiteral("DATEADD(MOD(:I * 7919, 25567) DAY TO DATE '1955-01-01')");
        else if (c.tipo == 13)
            v = QStringLiteral("DATEADD(MOD(:I * 7919, 86400) SECOND TO TIME '00:00:00')");
        else if (c.tipo == 23)
            v = QStringLiteral("FALSE");
        else if (c.tamanho <= 2)
            v = QStringLiteral("SUBSTRING('SNFMACRI' FROM 1 + MOD(:I, 8) FOR %1)").arg(c.tamanho);
        else if (c.nome.startsWith(QStringLiteral("NOME")) || c.nome.startsWith(QStringLiteral("AVO")) ||
                 c.nome == QLatin1String("DECLARANTE"))
            v = QStringLiteral("LEFT(:P || ' ' || :S1 || ' ' || :S2, %1)").arg(c.tamanho);
        else
            // (no "_" in the text: LIKE would read it as a wildcard)
            v = QStringLiteral("LEFT('%1' || :I, %2)").arg(QString(c.nome).remove(QLatin1Char('_')).left(3)).arg(c.tamanho);
        nomes << c.nome;
        valores << v;
    }
    QStringList p, s;
    for (int i = 0; i < prenomes; ++i)
        p << QStringLiteral("WHEN %1 THEN '%2'").arg(i).arg(QString::fromLatin1(PRENOMES[i]));
    for (int i = 0; i < sobrenomes; ++i)
        s << QStringLiteral("WHEN %1 THEN '%2'").arg(i).arg(QString::fromLatin1(SOBRENOMES[i]));
    const QString sql =
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = %1; DECLARE P VARCHAR(20); DECLARE S1 VARCHAR(20); "
                       "DECLARE S2 VARCHAR(20); BEGIN WHILE (I < %2) DO BEGIN "
                       "P = CASE MOD(:I, %3) %4 END; S1 = CASE MOD(:I / %3, %5) %6 END; "
                       "S2 = CASE MOD(:I / %7, %5) %6 END; "
                       "INSERT INTO %8 (%9) VALUES (%10); I = I + 1; END END")
            .arg(p_De)
            .arg(p_Ate)
            .arg(prenomes)
            .arg(p.join(QLatin1Char(' ')))
            .arg(sobrenomes)
            .arg(s.join(QLatin1Char(' ')))
            .arg(prenomes * sobrenomes)
            .arg(p_Tabela, nomes.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
    // In slices, so that no transaction grows without end.
    constexpr int FATIA = 50000;
    for (int de = p_De; de < p_Ate; de += FATIA) {
        QString fatia = sql;
        fatia.replace(QStringLiteral("DECLARE I INTEGER = %1;").arg(p_De), QStringLiteral("DECLARE I INTEGER = %1;").arg(de));
        fatia.replace(QStringLiteral("WHILE (I < %1)").arg(p_Ate),
                      QStringLiteral("WHILE (I < %1)").arg(std::min(p_Ate, de + FATIA)));
        p_Con.Executa(fatia);
    }
}

// Fresh selectivities, as an office's database has after its sweeps.
// p_Tabelas: the tables whose indexes it reads afresh, besides the record tables'.
inline void AtualizaEstatisticas(TConexaoFirebird& p_Con, const QStringList& p_Tabelas = {})
{
    QStringList tabelas{QStringLiteral("NASCIMENTO"), QStringLiteral("OBITO"), QStringLiteral("CASAMENTO"),
                        QStringLiteral("NOIVO"), QStringLiteral("NOIVA"), QStringLiteral("PATERNIDADE"),
                        QStringLiteral("CLIENTE")};
    tabelas += p_Tabelas;
    QStringList indices;
    TComandoFirebird cmd(p_Con, QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE "
                                               "RDB$RELATION_NAME IN ('") +
                                    tabelas.join(QStringLiteral("', '")) + QStringLiteral("')"));
    cmd.Abre();
    while (cmd.Proximo())
        indices << cmd.Valor(0).toString();
    cmd.Fecha();
    for (const QString& i : indices)
        p_Con.Executa(QStringLiteral("SET STATISTICS INDEX ") + i);
}


// Every name the filler makes, with the program's own phonetic key, in a
// table of the database (made once).
inline void ChavesFoneticasBench(TConexaoFirebird& p_Con)
{
    TComandoFirebird existe(p_Con, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = "
                                                  "'BENCH_FONETICO'"));
    existe.Abre();
    const bool feita = existe.Proximo() && existe.Valor(0).toInt() > 0;
    existe.Fecha();
    if (feita)
        return;
    p_Con.Executa(QStringLiteral("CREATE TABLE BENCH_FONETICO (NOME VARCHAR(60) NOT NULL PRIMARY KEY, CHAVE VARCHAR(60))"));
    p_Con.IniciaTransacao();
    TComandoFirebird insere(p_Con, QStringLiteral("INSERT INTO BENCH_FONETICO (NOME, CHAVE) VALUES (?, ?)"));
    for (const char* p : PRENOMES)
        for (const char* s1 : SOBRENOMES)
            for (const char* s2 : SOBRENOMES) {
                const QString nome = QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(p), QString::fromLatin1(s1),
                                                                 QString::fromLatin1(s2));
                insere.DefineParametros({nome, ChaveFonetica(nome)});
                insere.Executa();
            }
    p_Con.Commit();
}

// The key of row :I's name, as Preenche makes it.
inline QString ChaveDoNomeBench()
{
    return QStringLiteral("(SELECT CHAVE FROM BENCH_FONETICO WHERE NOME = :P || ' ' || :S1 || ' ' || :S2)");
}

// Rows p_De to p_Ate - 1 of each kind, numbered in books of 300 pages of two
// terms at the office's seat, registered there and active.
inline std::map<QString, QString> NumeracaoBench(const QString& p_Chave, const QString& p_Livro, const QString& p_Folha,
                                                 const QString& p_Termo)
{
    return {{p_Chave, QStringLiteral(":I")},
            {QStringLiteral("CODLOCALIDADE"), QStringLiteral("1")},
            {QStringLiteral("TIPOREGISTRO"), QStringLiteral("'R'")},
            {QStringLiteral("SITUACAOREGISTRO"), QStringLiteral("'A'")},
            {p_Livro, QStringLiteral("1 + :I / 600")},
            {p_Folha, QStringLiteral("1 + MOD(:I, 600) / 2")},
            {p_Termo, QStringLiteral(":I + 1")},
            {QStringLiteral("MATRICULA"), QStringLiteral("'0123450155' || LPAD(:I, 22, '0')")},
            {QStringLiteral("ID_MOVIMENTO"), QStringLiteral("NULL")}};
}

// p_Localidade: another locality than the seat's keeps the numbering of the
// entries the program registers meanwhile apart from theirs.
inline void PreencheNascimentos(TConexaoFirebird& p_Con, int p_De, int p_Ate, int p_Localidade = 1)
{
    auto fixos = NumeracaoBench(QStringLiteral("CODNASCIMENTO"), QStringLiteral("LIVRONASCIMENTO"),
                                QStringLiteral("FOLHANASCIMENTO"), QStringLiteral("ORDEMNASCIMENTO"));
    fixos[QStringLiteral("CODLOCALIDADE")] = QString::number(p_Localidade);
    ChavesFoneticasBench(p_Con);
    fixos[QStringLiteral("NOME_FONETICO")] = ChaveDoNomeBench();
    Preenche(p_Con, QStringLiteral("NASCIMENTO"), p_De, p_Ate, fixos);
}

inline void PreencheObitos(TConexaoFirebird& p_Con, int p_De, int p_Ate, int p_Localidade = 1)
{
    auto fixos = NumeracaoBench(QStringLiteral("CODOBITO"), QStringLiteral("LIVROOBITO"), QStringLiteral("FOLHAOBITO"),
                                QStringLiteral("ORDEMOBITO"));
    fixos[QStringLiteral("CODLOCALIDADE")] = QString::number(p_Localidade);
    fixos[QStringLiteral("NATIMORTO")] = QStringLiteral("'N'");
    ChavesFoneticasBench(p_Con);
    fixos[QStringLiteral("NOME_FONETICO")] = ChaveDoNomeBench();
    Preenche(p_Con, QStringLiteral("OBITO"), p_De, p_Ate, fixos);
}

// The marriages with their two parties and, for as many births, a paternity request.
inline void PreencheCasamentos(TConexaoFirebird& p_Con, int p_De, int p_Ate, int p_Localidade = 1)
{
    Preenche(p_Con, QStringLiteral("NOIVO"), p_De, p_Ate, {{QStringLiteral("CODNOIVO"), QStringLiteral(":I")}});
    Preenche(p_Con, QStringLiteral("NOIVA"), p_De, p_Ate, {{QStringLiteral("CODNOIVA"), QStringLiteral(":I")}});
    auto fixos = NumeracaoBench(QStringLiteral("PROCESSO"), QStringLiteral("LIVROCASAMENTO"),
                                QStringLiteral("FOLHACASAMENTO"), QStringLiteral("ORDEMCASAMENTO"));
    fixos[QStringLiteral("CODNOIVO")] = QStringLiteral(":I");
    fixos[QStringLiteral("CODNOIVA")] = QStringLiteral(":I");
    fixos[QStringLiteral("LETRA_LIVRO")] = QStringLiteral("'B0'");
    fixos[QStringLiteral("CODLOCALIDADE")] = QString::number(p_Localidade);
    // Each process's banns hold a term of their own, as the banns' unique index asks.
    fixos[QStringLiteral("ORDEMEDITAL")] = QStringLiteral(":I + 1");
    Preenche(p_Con, QStringLiteral("CASAMENTO"), p_De, p_Ate, fixos);
    Preenche(p_Con, QStringLiteral("PATERNIDADE"), p_De, p_Ate,
             {{QStringLiteral("CODPATERNIDADE"), QStringLiteral(":I")},
              {QStringLiteral("CODNASCIMENTO"), QStringLiteral(":I")},
              {QStringLiteral("CODCIDADE"), QStringLiteral("501")},
              {QStringLiteral("CODCIDADE_1"), QStringLiteral("501")}});
}

// The persons' phonetic keys are the program's own, looked up by name.
inline void PreenchePessoas(TConexaoFirebird& p_Con, int p_De, int p_Ate)
{
    ChavesFoneticasBench(p_Con);
    Preenche(p_Con, QStringLiteral("CLIENTE"), p_De, p_Ate,
             {{QStringLiteral("CODCLIENTE"), QStringLiteral(":I")},
              {QStringLiteral("TIPOCLIENTE"), QStringLiteral("'F'")},
              {QStringLiteral("CODCIDADE"), QStringLiteral("501")},
              {QStringLiteral("NOME_FONETICO"), ChaveDoNomeBench()}});
}
