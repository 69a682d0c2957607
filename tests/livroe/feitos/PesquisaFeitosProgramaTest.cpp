// Every search field the Livro de Feitos form offers, under each status of
// its filter, in the program as main starts it: the clerk types what a case
// shows in that column, and the form answers exactly the cases the listing
// procedure gives for the same condition, reading the cases through an
// index, never the whole table.
#include "livroe/feitos/FrmFeitos.h"
#include "registers/clientes/GrupoOpcoes.h"
#include "shell/forms/CondicaoPesquisa.h"
#include "tests/livroe/registro/EntradasLivroE.h"
#include "tests/programa/ProgramaReal.h"

#include <QComboBox>
#include <QMap>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace {

class PesquisaFeitosPrograma : public TProgramaReal {
protected:
    void SetUp() override
    {
        TProgramaReal::SetUp();
        const char* linhas[] = {
            "INSERT INTO FEITO_NATUREZA (CODFEI_NAT, DESCRICAO, STATUS, PADRAO) VALUES (2, 'RETIFICAÇÃO', 'A', 'N')",
            "INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, NOME, LIVRONASCIMENTO, FOLHANASCIMENTO, "
            "ORDEMNASCIMENTO, FRENTEVERSO) VALUES (11, 1, 'ANA D''ÁVILA', 77, 10, 30, 'V')",
            "INSERT INTO OBITO (CODOBITO, CODLOCALIDADE, NOME, LIVROOBITO, FOLHAOBITO, ORDEMOBITO) VALUES "
            "(21, 1, 'LUIZ SOUZA', 78, 2, 4)",
            "INSERT INTO NOIVO (CODNOIVO, NOMENOIVO, SEXO) VALUES (1, 'CARLOS', 'M')",
            "INSERT INTO NOIVA (CODNOIVA, NOMENOIVA, SEXO) VALUES (1, 'DANIELA', 'F')",
            "INSERT INTO CASAMENTO (PROCESSO, CODNOIVO, CODNOIVA, CODLOCALIDADE, LETRA_LIVRO, LIVROCASAMENTO, "
            "FOLHACASAMENTO, ORDEMCASAMENTO) VALUES (100, 1, 1, 1, 'B0', 79, 5, 9)",
            "INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE) VALUES (5, 'MARCOS EMANCIPADO', 'F')",
            "INSERT INTO LIVROE (CODLIVROE, NOME, LIVRO, FOLHA, ORDEM) VALUES (31, 'SEM USO', 80, 3, 5)",
            "INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) VALUES "
            "(1, 31, 5, 1, 'E')",
        };
        for (const char* l : linhas)
            Sql(QString::fromUtf8(l));
        // One case of each kind in progress and its finished twin with the
        // same values, and a birth case whose record is missing.
        struct TCaso {
            int codigo;
            const char* tipo;
            const char* ligacao;
            int chave;
        };
        const TCaso casos[] = {{1, "NA", "CODNASCIMENTO", 11}, {2, "OB", "CODOBITO", 21},
                               {3, "CC", "PROCESSO", 100},     {4, "LE", "CODLIVROE", 31},
                               {5, "NA", "CODNASCIMENTO", 99}};
        for (const TCaso& c : casos)
            for (const char* status : {"A", "F"})
                Sql(QStringLiteral("INSERT INTO FEITO (CODFEITO, CODFEI_NAT, DATAREGISTRO, LIVROFEITO, FOLHAFEITO, "
                                   "ORDEMFEITO, ORDEMANUAL, REQUERENTE, DDD, TELEFONE, TIPO, TIPOINCLUSAO, STATUS, "
                                   "REG_TARDIO, NUMPROCESSO_MP, %1) VALUES (%2, %3, '2024-03-0%4', 5, %4, %2, %2, "
                                   "'REQUERENTE %4', '6%4', '9999000%4', '%5', 'A', '%6', 'N', '1234567890%4', %7)")
                        .arg(QString::fromLatin1(c.ligacao))
                        .arg(c.codigo + (*status == 'F' ? 100 : 0))
                        .arg(c.codigo % 2 + 1)
                        .arg(c.codigo)
                        .arg(QString::fromLatin1(c.tipo), QString::fromLatin1(status))
                        .arg(c.chave));
        // Cases enough for the optimizer to weigh the cases' indexes as an office's would.
        Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 1000; BEGIN WHILE (I < 3000) DO BEGIN "
            "INSERT INTO FEITO (CODFEITO, CODFEI_NAT, DATAREGISTRO, LIVROFEITO, FOLHAFEITO, ORDEMFEITO, REQUERENTE, "
            "DDD, TELEFONE, TIPO, TIPOINCLUSAO, STATUS, REG_TARDIO, NUMPROCESSO_MP) VALUES (:I, 1, DATEADD(:I DAY TO "
            "DATE '2000-01-01'), 1 + :I / 600, 1 + MOD(:I, 300), :I, 'OUTRO ' || :I, '11', 'T' || :I, 'NA', 'A', "
            "IIF(MOD(:I, 10) = 0, 'A', 'F'), IIF(MOD(:I, 2) = 0, 'S', 'X'), 'P' || :I); I = I + 1; END END");
        BancoTeste::AtualizaEstatisticas(*NovaConexao(), {"FEITO"});
    }

    // What the case shows in the column, as the clerk types it.
    QString Texto(const QString& p_Coluna, int p_Caso) const
    {
        const QVariant v = Escalar(QStringLiteral("SELECT %1 FROM SP_CONSULTAFEITOS('%') V WHERE CODFEITO = %2")
                                       .arg(p_Coluna)
                                       .arg(p_Caso));
        if (v.typeId() == QMetaType::QDate)
            return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        return v.toString().trimmed();
    }

    static QList<int> Ordenados(QList<int> p_Lista)
    {
        std::sort(p_Lista.begin(), p_Lista.end());
        return p_Lista;
    }

    // Searches the text in the field chosen and expects exactly the cases
    // the listing procedure gives for the same condition (a broad search:
    // its first page, every row one the procedure gives); answers the cases found.
    QList<int> ComparaComProcedimento(TFrmFeitos& f, TConexaoFirebird& con, const QString& p_Texto)
    {
        f.LbldEdtPesquisarPorCadastro->setText(p_Texto);
        Gravador().Limpa();
        f.SpdBtnLocalizar->click();
        const QString sql = f.CDSConsulta().TextoComando();
        const QList<int> codigos = Codigos(f);
        // The same condition and order over the listing procedure.
        QString antes = sql;
        antes.replace(QRegularExpression(QStringLiteral("FROM V_CONSULTAFEITOS\\w* V")),
                      QStringLiteral("FROM SP_CONSULTAFEITOS('%') V"));
        antes.replace(QRegularExpression(QStringLiteral("^SELECT FIRST \\d+ .* FROM SP_")),
                      QStringLiteral("SELECT CODFEITO FROM SP_"));
        QList<int> esperados;
        TComandoFirebird cmd(con, antes);
        cmd.Abre();
        while (cmd.Proximo())
            esperados << cmd.Valor(0).toInt();
        cmd.Fecha();
        ConfereCasos(codigos, esperados, sql);
        return codigos;
    }

    // The cases the form shows, in its order.
    static QList<int> Codigos(TFrmFeitos& f)
    {
        QList<int> codigos;
        const TCampoMemoria* chave = f.CDSConsulta().ProcuraCampo(QStringLiteral("CODFEITO"));
        EXPECT_TRUE(!f.CDSConsulta().Ativo() || chave);
        if (f.CDSConsulta().Ativo() && chave)
            for (int l = 0; l < f.CDSConsulta().QuantidadeRegistros(); ++l)
                codigos << f.CDSConsulta().ValorEm(l, chave->Indice()).toInt();
        return codigos;
    }

    // Exactly the cases expected, or for a broad search its first page, every
    // row one of them.
    void ConfereCasos(const QList<int>& p_Codigos, const QList<int>& p_Esperados, const QString& p_Sql) const
    {
        if (p_Esperados.size() <= PAGINA_PESQUISA) {
            EXPECT_EQ(Ordenados(p_Codigos), Ordenados(p_Esperados)) << p_Sql.toStdString() << "\n"
                                                                    << Textos().join("|").toStdString();
            return;
        }
        EXPECT_EQ(p_Codigos.size(), PAGINA_PESQUISA) << p_Sql.toStdString();
        for (const int c : p_Codigos)
            EXPECT_TRUE(p_Esperados.contains(c)) << c << " " << p_Sql.toStdString();
    }
};

TEST_F(PesquisaFeitosPrograma, EachOfferedSearchAnswersAsTheListingProcedureThroughAnIndex)
{
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    auto* f = dynamic_cast<TFrmFeitos*>(AbreAba("ActnFeitos"));
    ASSERT_NE(f, nullptr) << Textos().join("|").toStdString();
    auto con = NovaConexao();
    ASSERT_GT(f->CmbBxCampoPesquisa->count(), 10);
    int achados = 0;
    for (int situacao = 0; situacao < 3; ++situacao) {
        f->RdGrpFiltroSituacao->DefineItemIndex(situacao);
        for (int i = 0; i < f->CmbBxCampoPesquisa->count(); ++i) {
            f->CmbBxCampoPesquisa->setCurrentIndex(i);
            f->CmbBxCampoPesquisaChange(f->CmbBxCampoPesquisa);
            const QString campo = f->gv_CampoPesquisa;
            // Each kind's case, so that the record columns are tried on each
            // kind's record; the finished filter on one kind.
            const std::vector<int> casos = situacao == 1 ? std::vector<int>{1} : std::vector<int>{1, 2, 3, 4};
            for (const int caso : casos) {
                const QString texto = Texto(campo, caso);
                SCOPED_TRACE(QStringLiteral("%1 / %2 = %3 (caso %4)")
                                 .arg(situacao)
                                 .arg(f->CmbBxCampoPesquisa->currentText(), texto)
                                 .arg(caso)
                                 .toStdString());
                ASSERT_FALSE(texto.isEmpty());
                const QList<int> codigos = ComparaComProcedimento(*f, *con, texto);
                achados += codigos.contains(caso) ? 1 : 0;
                const QString sql = f->CDSConsulta().TextoComando();
                const QString plano = BancoTeste::Plano(*con, sql);
                EXPECT_FALSE(plano.contains(QStringLiteral("V F NATURAL"))) << sql.toStdString() << "\n"
                                                                            << plano.toStdString();
            }
        }
    }
    // In progress and "Todos" find the typed case by every field but the kind
    // in words, which the listing shows in small letters and a search types in
    // capitals; finished, only the twins.
    EXPECT_EQ(achados, 2 * 4 * (f->CmbBxCampoPesquisa->count() - 1));
}

// The name a case shows is built from other rows: a marriage's groom "E"
// bride, a Livro E entry's first participant (its own name where it has none
// or that person is missing). Searched by it under each status, the form
// answers as the listing procedure, through indexes only; a search for a
// part of the name ("%" first) answers as well, reading the records whole.
TEST_F(PesquisaFeitosPrograma, TheNameSearchAnswersAsTheListingProcedureThroughIndexesOnly)
{
    const char* linhas[] = {
        // A marriage whose groom's row is missing, one whose groom is renamed after its case.
        "INSERT INTO CASAMENTO (PROCESSO, CODNOIVO, CODNOIVA, CODLOCALIDADE, LIVROCASAMENTO) VALUES (101, 77, 1, 1, 79)",
        "INSERT INTO NOIVO (CODNOIVO, NOMENOIVO) VALUES (2, 'PEDRO E FILHO')",
        "INSERT INTO NOIVA (CODNOIVA, NOMENOIVA) VALUES (2, 'ROSA')",
        "INSERT INTO CASAMENTO (PROCESSO, CODNOIVO, CODNOIVA, CODLOCALIDADE, LIVROCASAMENTO) VALUES (102, 2, 2, 1, 79)",
        // Livro E entries: without participants, named by the lower sequence,
        // and one whose first participant's person is missing.
        "INSERT INTO LIVROE (CODLIVROE, NOME, LIVRO, FOLHA, ORDEM) VALUES (32, 'NOME PRÓPRIO', 80, 4, 6)",
        "INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE) VALUES (6, 'ZECA', 'F')",
        "INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE) VALUES (7, 'YARA', 'F')",
        "INSERT INTO LIVROE (CODLIVROE, LIVRO, FOLHA, ORDEM) VALUES (33, 80, 5, 7)",
        "INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) VALUES (2, 33, 6, 1, "
        "'E')",
        "INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) VALUES (1, 33, 7, 1, "
        "'E')",
        "INSERT INTO LIVROE (CODLIVROE, NOME, LIVRO, FOLHA, ORDEM) VALUES (34, 'XAVIER ANTIGO', 80, 6, 8)",
        "INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) VALUES (1, 34, 88, 1, "
        "'E')",
        "INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) VALUES (2, 34, 6, 1, "
        "'E')",
        // Two participants of the same sequence: the lower person's code first.
        "INSERT INTO LIVROE (CODLIVROE, LIVRO, FOLHA, ORDEM) VALUES (35, 80, 7, 9)",
        "INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) VALUES (1, 35, 7, 1, "
        "'E')",
        "INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) VALUES (1, 35, 6, 1, "
        "'E')",
    };
    for (const char* l : linhas)
        Sql(QString::fromUtf8(l));
    CresceLivroE(*NovaConexao());
    const struct {
        int codigo;
        const char* tipo;
        const char* ligacao;
        int chave;
    } casos[] = {{6, "UE", "PROCESSO", 101}, {7, "CR", "PROCESSO", 102}, {8, "LE", "CODLIVROE", 32},
                 {9, "LE", "CODLIVROE", 33}, {10, "LE", "CODLIVROE", 34},
                 {11, "LE", "CODLIVROE", 35}};
    for (const auto& c : casos)
        Sql(QStringLiteral("INSERT INTO FEITO (CODFEITO, CODFEI_NAT, DATAREGISTRO, LIVROFEITO, FOLHAFEITO, ORDEMFEITO, "
                           "REQUERENTE, TIPO, TIPOINCLUSAO, STATUS, %1) VALUES (%2, 1, '2024-04-01', 6, 1, %2, "
                           "'REQUERENTE', '%3', 'A', 'A', %4)")
                .arg(QString::fromLatin1(c.ligacao))
                .arg(c.codigo)
                .arg(QString::fromLatin1(c.tipo))
                .arg(c.chave));
    Sql("UPDATE NOIVO SET NOMENOIVO = 'CARLOS ALBERTO' WHERE CODNOIVO = 1");

    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    auto* f = dynamic_cast<TFrmFeitos*>(AbreAba("ActnFeitos"));
    ASSERT_NE(f, nullptr) << Textos().join("|").toStdString();
    int nome = -1;
    for (int i = 0; i < f->CmbBxCampoPesquisa->count() && nome < 0; ++i) {
        f->CmbBxCampoPesquisa->setCurrentIndex(i);
        f->CmbBxCampoPesquisaChange(f->CmbBxCampoPesquisa);
        if (f->gv_CampoPesquisa.section(QLatin1Char('.'), -1).toUpper() == QLatin1String("NOME"))
            nome = i;
    }
    ASSERT_GE(nome, 0);
    auto con = NovaConexao();
    const struct {
        const char* texto;
        QList<int> todos;  // what "Todos" finds
    } buscas[] = {
        {"CARLOS ALBERTO E DAN", {3, 103}}, {"CARLOS E", {}}, {"PEDRO E FILHO E R", {7}}, {"PEDRO E", {7}},
        {"E DANIELA", {}}, {"YARA", {9}}, {"ZECA", {11}}, {"NOME PRÓ", {8}}, {"XAVIER", {10}},
        {"ANA D'ÁVILA", {1, 101}}, {"LUIZ", {2, 102}}, {"MARCOS", {4, 104}}, {"%DANIELA", {3, 6, 103}},
        {"%ZECA", {11}}, {"%ANTIGO", {10}},
    };
    for (int situacao = 0; situacao < 3; ++situacao) {
        f->RdGrpFiltroSituacao->DefineItemIndex(situacao);
        f->CmbBxCampoPesquisa->setCurrentIndex(nome);
        f->CmbBxCampoPesquisaChange(f->CmbBxCampoPesquisa);
        for (const auto& b : buscas) {
            const QString texto = QString::fromUtf8(b.texto);
            SCOPED_TRACE(QStringLiteral("%1 / %2").arg(situacao).arg(texto).toStdString());
            const QList<int> codigos = ComparaComProcedimento(*f, *con, texto);
            if (situacao == 2) {
                EXPECT_EQ(Ordenados(codigos), b.todos);
            }
            const QString sql = f->CDSConsulta().TextoComando();
            // (S: the procedure that gives the case's kind in words, called once a row.)
            const QString plano = BancoTeste::Plano(*con, sql).remove(QStringLiteral("V S NATURAL"));
            if (!texto.startsWith(QLatin1Char('%'))) {
                EXPECT_FALSE(plano.contains(QStringLiteral("NATURAL"))) << sql.toStdString() << "\n"
                                                                        << plano.toStdString();
            }
        }
    }
}

// Under each status filter a search answers the cases that both its text
// and the filter match, ordered by its field as the listing procedure orders
// them (cases of one value may come in another order among themselves): the
// finished ones read through the field's index and not the status's, a
// search by the status that the filter contradicts finds nothing without
// walking the status's index, and a search by the record's page or term,
// whose cases all hold the value typed, is read as it comes, never sorted.
TEST_F(PesquisaFeitosPrograma, EachFilterAnswersTheCasesOfTheTextAndTheStatusInTheFieldsOrder)
{
    // One page of many records of two kinds, two in three of their cases finished.
    Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 150) DO BEGIN "
        "INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, NOME, LIVRONASCIMENTO, FOLHANASCIMENTO, ORDEMNASCIMENTO) "
        "VALUES (1000 + :I, 1, 'NASCIDO ' || :I, 100 + :I, 10, 500 + :I); "
        "INSERT INTO FEITO (CODFEITO, CODFEI_NAT, DATAREGISTRO, LIVROFEITO, FOLHAFEITO, ORDEMFEITO, REQUERENTE, TIPO, "
        "TIPOINCLUSAO, STATUS, REG_TARDIO, CODNASCIMENTO) VALUES (5000 + :I, 2, '2024-05-01', 9, 1, 5000 + :I, "
        "'PAGINA ' || :I, 'NA', 'A', IIF(MOD(:I, 3) = 0, 'A', 'F'), 'N', 1000 + :I); I = I + 1; END END");
    Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 4) DO BEGIN "
        "INSERT INTO OBITO (CODOBITO, CODLOCALIDADE, NOME, LIVROOBITO, FOLHAOBITO, ORDEMOBITO) "
        "VALUES (1000 + :I, 1, 'FALECIDO ' || :I, 200 + :I, 10, 500 + :I); "
        "INSERT INTO FEITO (CODFEITO, CODFEI_NAT, DATAREGISTRO, LIVROFEITO, FOLHAFEITO, ORDEMFEITO, REQUERENTE, TIPO, "
        "TIPOINCLUSAO, STATUS, REG_TARDIO, CODOBITO) VALUES (6000 + :I, 1, '2024-05-02', 9, 2, 6000 + :I, "
        "'PAGINA OBITO ' || :I, 'OB', 'A', IIF(MOD(:I, 2) = 0, 'A', 'F'), 'N', 1000 + :I); I = I + 1; END END");
    Sql("SET STATISTICS INDEX IX_FEITO_NASCIMENTO");

    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    auto* f = dynamic_cast<TFrmFeitos*>(AbreAba("ActnFeitos"));
    ASSERT_NE(f, nullptr) << Textos().join("|").toStdString();
    auto con = NovaConexao();
    const auto escolhe = [&](const QString& p_Coluna) {
        for (int i = 0; i < f->CmbBxCampoPesquisa->count(); ++i) {
            f->CmbBxCampoPesquisa->setCurrentIndex(i);
            f->CmbBxCampoPesquisaChange(f->CmbBxCampoPesquisa);
            if (f->gv_CampoPesquisa.section(QLatin1Char('.'), -1).toUpper() == p_Coluna)
                return true;
        }
        return false;
    };
    const struct {
        const char* coluna;
        const char* texto;
        const char* condicao;  // the same search over the listing procedure
    } buscas[] = {
        {"REQUERENTE", "OUTRO 1", "REQUERENTE LIKE 'OUTRO 1%'"},
        {"REQUERENTE", "PAGINA", "REQUERENTE LIKE 'PAGINA%'"},
        {"DDD", "11", "DDD LIKE '11%'"},
        {"STATUS", "A", "STATUS LIKE 'A%'"},
        {"STATUS", "F", "STATUS LIKE 'F%'"},
        {"STATUS", "E", "STATUS LIKE 'E%'"},
        {"STATUS", "_", "STATUS LIKE '_%'"},
        {"STATUS", "%F", "STATUS LIKE '%F%'"},
        {"DESCR_NATUREZA", "RETIFICA", "DESCR_NATUREZA LIKE 'RETIFICA%'"},
        {"NOME", "NASCIDO 1", "NOME LIKE 'NASCIDO 1%'"},
        {"FOLHAREG", "10", "FOLHAREG = 10"},
        {"TERMOREG", "30", "TERMOREG = 30"},
        {"LIVROFEITO", "9", "LIVROFEITO = 9"},
    };
    const char* const status[] = {"A", "F", nullptr};
    for (const auto& b : buscas) {
        const QString coluna = QString::fromLatin1(b.coluna);
        ASSERT_TRUE(escolhe(coluna)) << b.coluna;
        for (int situacao = 0; situacao < 3; ++situacao) {
            SCOPED_TRACE(QStringLiteral("%1 = %2 / %3").arg(coluna, QString::fromLatin1(b.texto)).arg(situacao).toStdString());
            f->RdGrpFiltroSituacao->DefineItemIndex(situacao);
            f->LbldEdtPesquisarPorCadastro->setText(QString::fromLatin1(b.texto));
            f->SpdBtnLocalizar->click();
            const QString sql = f->CDSConsulta().TextoComando();
            const QList<int> codigos = Codigos(*f);
            // The procedure's cases and their values of the field, in the field's order.
            QList<int> esperados;
            QMap<int, QString> valor;
            QStringList valores;
            TComandoFirebird cmd(*con, QStringLiteral("SELECT CODFEITO, %1 FROM SP_CONSULTAFEITOS('%') V WHERE %2%3 "
                                                      "ORDER BY %1")
                                           .arg(coluna, QString::fromLatin1(b.condicao),
                                                status[situacao] ? QStringLiteral(" AND STATUS = '%1'").arg(
                                                                       QString::fromLatin1(status[situacao]))
                                                                 : QString()));
            cmd.Abre();
            while (cmd.Proximo()) {
                esperados << cmd.Valor(0).toInt();
                valores << cmd.Valor(1).toString().trimmed();
                valor[esperados.back()] = valores.back();
            }
            cmd.Fecha();
            ConfereCasos(codigos, esperados, sql);
            QStringList vistos;
            for (const int c : codigos)
                vistos << valor.value(c);
            EXPECT_EQ(vistos, valores.mid(0, int(codigos.size()))) << sql.toStdString();

            const QString plano = BancoTeste::Plano(*con, sql);
            if (situacao == 1 && coluna != QLatin1String("STATUS")) {
                EXPECT_FALSE(plano.contains(QStringLiteral("IX_FEITO_STATUS"))) << sql.toStdString() << "\n"
                                                                               << plano.toStdString();
            }
            // (the nothing found at once: an empty range of the cases' key)
            if (coluna == QLatin1String("STATUS") && status[situacao] && esperados.isEmpty()) {
                EXPECT_TRUE(plano.contains(QStringLiteral("INDEX (PK_FEITO)"))) << sql.toStdString() << "\n"
                                                                               << plano.toStdString();
            }
            if (coluna == QLatin1String("FOLHAREG") || coluna == QLatin1String("TERMOREG")) {
                EXPECT_FALSE(plano.contains(QStringLiteral("SORT"))) << sql.toStdString() << "\n"
                                                                    << plano.toStdString();
            }
            EXPECT_FALSE(plano.contains(QStringLiteral("V F NATURAL"))) << sql.toStdString() << "\n"
                                                                        << plano.toStdString();
        }
    }
}

}  // namespace
