/*
 * Tests TDataSetMemoria, which reads a query's rows into memory through a server module and then
 * works without it, and TModeloDataSetMemoria, which shows such a dataset in Qt views. Rows are
 * reached through a cursor, and field references read whichever row is current. Changes go through
 * Adiciona or Edita, then Grava or Cancela, and stay in memory; the dataset only remembers per row
 * what was appended, changed or deleted until ConfirmaAlteracoes or Fecha. Most tests open their
 * data with AbreSemServidor, so the module is already destroyed when the values are read.
 */
#include "core/data/DMServer.h"
#include "core/data/DataSetMemoria.h"
#include "core/data/ModeloDataSetMemoria.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"

#include <QHeaderView>
#include <QTableView>

namespace {

// Fixture with a table T_TIPOS that has a column for each kind under test and three rows: one
// full, one with NULLs in the optional columns, and one with a negative amount.
class DataSetMemoriaTest : public TTesteComBanco {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the connection opened next needs the test database.
        TTesteComBanco::SetUp();
        auto c = NovaConexao();
        c->Executa(QStringLiteral("CREATE TABLE T_TIPOS (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(10) NOT NULL, "
                                  "VALOR NUMERIC(15,2), NASC DATE, HORA TIME, MOMENTO TIMESTAMP, OBS BLOB SUB_TYPE 1, "
                                  "TAXA DOUBLE PRECISION, GRANDE BIGINT)"));
        c->Executa(QStringLiteral("INSERT INTO T_TIPOS VALUES (1, 'ANA', 12.34, '2020-02-29', '10:15:02', "
                                  "'2021-03-04 05:06:07', 'texto longo', 0.5, 9000000000)"));
        // Only the two NOT NULL columns are given, so the other seven are NULL; the accented name
        // also tests the character conversion.
        c->Executa(QStringLiteral("INSERT INTO T_TIPOS (ID, NOME) VALUES (2, 'JOÃO')"));
        // An amount between -1 and 0 has a zero whole part, so its sign is lost if the two parts
        // are formatted separately.
        c->Executa(QStringLiteral("INSERT INTO T_TIPOS (ID, NOME, VALOR) VALUES (3, 'ZÉ', -0.05)"));
    }

    // A dataset opened through a server module that is gone afterwards.
    std::unique_ptr<TDataSetMemoria> AbreSemServidor(const QString& p_Sql)
    {
        // Declared before the module, so the dataset outlives it and can be returned.
        auto ds = std::make_unique<TDataSetMemoria>();
        TDMServer servidor;
        EXPECT_TRUE(servidor.SQLConnectionServer().Conectado());
        ds->DefineServidor(&servidor);
        ds->DefineNomeProvedor(QStringLiteral("DSPConsulta1"));
        ds->DefineTextoComando(p_Sql);
        EXPECT_TRUE(servidor.Open_Dataset(*ds));
        // The module is destroyed on return, so the pointer to it must be cleared first. The rows
        // stay, and the dataset remains open.
        ds->DefineServidor(nullptr);
        return ds;
    }
};

// Checks the field kinds, sizes and required flags taken from the query, and then the values of
// the three rows in their different readings.
TEST_F(DataSetMemoriaTest, CamposTipadosComTamanhoObrigatorioENulos)
{
    auto ds = AbreSemServidor(QStringLiteral("SELECT * FROM T_TIPOS ORDER BY ID"));
    ASSERT_TRUE(ds->Ativo());
    ASSERT_EQ(ds->QuantidadeRegistros(), 3);
    ASSERT_EQ(ds->NumeroCampos(), 9);

    struct Caso {
        const char* nome;
        TTipoColuna tipo;
        int tamanho;
        bool obrigatorio;
    };
    // The size is compared for text only, so the figures given for the other kinds have no effect.
    // INTEGER and BIGINT are the same kind, and NUMERIC(15,2) becomes a scaled one.
    const Caso casos[] = {
        {"ID", TTipoColuna::Inteiro, 4, true},       {"NOME", TTipoColuna::Texto, 10, true},
        {"VALOR", TTipoColuna::Escalado, 0, false},  {"NASC", TTipoColuna::Data, 0, false},
        {"HORA", TTipoColuna::Hora, 0, false},       {"MOMENTO", TTipoColuna::DataHora, 0, false},
        {"OBS", TTipoColuna::BlobTexto, 0, false},   {"TAXA", TTipoColuna::Flutuante, 0, false},
        {"GRANDE", TTipoColuna::Inteiro, 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TCampoMemoria& f = ds->CampoPorNome(QString::fromLatin1(c.nome).toLower());  // names without case
        EXPECT_EQ(f.Tipo(), c.tipo);
        if (c.tipo == TTipoColuna::Texto) {
            EXPECT_EQ(f.Tamanho(), c.tamanho);
        }
        EXPECT_EQ(f.Obrigatorio(), c.obrigatorio);
    }
    EXPECT_EQ(ds->CampoPorNome(QStringLiteral("VALOR")).Escala(), 2);

    ds->Primeiro();
    EXPECT_EQ(ds->CampoPorNome("ID").ComoInteiro(), 1);
    EXPECT_EQ(ds->CampoPorNome("NOME").ComoTexto(), QStringLiteral("ANA"));
    // Currency counts in ten-thousandths, so 12.34 is 123400 in raw form, although the column
    // itself has two decimals.
    EXPECT_EQ(ds->CampoPorNome("VALOR").ComoMoeda(), Currency::DeBruto(123400));
    EXPECT_EQ(ds->CampoPorNome("VALOR").ComoTexto(), QStringLiteral("12,34"));
    EXPECT_EQ(ds->CampoPorNome("NASC").ComoDataHora(), TDateTime::DeData(QDate(2020, 2, 29)));
    EXPECT_EQ(ds->CampoPorNome("NASC").ComoTexto(), QStringLiteral("29/02/2020"));
    EXPECT_EQ(ds->CampoPorNome("HORA").ComoTexto(), QStringLiteral("10:15:02"));
    EXPECT_EQ(ds->CampoPorNome("MOMENTO").ComoTexto(), QStringLiteral("04/03/2021 05:06:07"));
    EXPECT_EQ(ds->CampoPorNome("OBS").ComoTexto(), QStringLiteral("texto longo"));
    EXPECT_DOUBLE_EQ(ds->CampoPorNome("TAXA").ComoDouble(), 0.5);
    // Nine thousand million does not fit in 32 bits, so this reading shows that the value was not
    // narrowed on the way.
    EXPECT_EQ(ds->CampoPorNome("GRANDE").ComoInteiro64(), 9000000000LL);

    // On the second row each reading of a NULL has a neutral result: empty text, zero, or an empty
    // date. Only Nulo() or an invalid Valor() tells it from a real zero.
    ds->Proximo();
    EXPECT_EQ(ds->CampoPorNome("NOME").ComoTexto(), QStringLiteral("JOÃO"));
    for (const char* n : {"VALOR", "NASC", "HORA", "MOMENTO", "OBS", "TAXA", "GRANDE"}) {
        SCOPED_TRACE(n);
        TCampoMemoria& f = ds->CampoPorNome(QString::fromLatin1(n));
        EXPECT_TRUE(f.Nulo());
        EXPECT_FALSE(f.Valor().isValid());
        EXPECT_EQ(f.ComoTexto(), QString());
        EXPECT_EQ(f.ComoInteiro64(), 0);
        EXPECT_TRUE(f.ComoDataHora().Vazia());
    }
    ds->Proximo();
    EXPECT_EQ(ds->CampoPorNome("VALOR").ComoMoeda(), Currency::DeBruto(-500));
    EXPECT_EQ(ds->CampoPorNome("VALOR").ComoTexto(), QStringLiteral("-0,05"));
    // The two lookups differ on an unknown name: ProcuraCampo returns null for the caller to test,
    // while CampoPorNome raises.
    EXPECT_EQ(ds->ProcuraCampo(QStringLiteral("NAO_EXISTE")), nullptr);
    EXPECT_THROW(ds->CampoPorNome(QStringLiteral("NAO_EXISTE")), EDataSetMemoria);
}

// Whatever a field of no fixed kind is given comes back as it was: of the
// same type and value, text beyond Latin-1 and the null text included, from
// the current row, from any row, after a cancelled edit and once deleted.
TEST_F(DataSetMemoriaTest, CadaValorVoltaComoFoiDado)
{
    // Besides ordinary values, the list has an invalid variant, empty dates, texts and bytes, two
    // zones for the same clock time, and bytes starting with zero. Those bytes need their length
    // of 9, since a plain C string would end at once.
    const QVariant valores[] = {
        QVariant(),
        QVariant(42),
        QVariant(qlonglong(-9000000000LL)),
        QVariant(0.125),
        QVariant(true),
        QVariant::fromValue(TNumeroEscalado{-1234, 2}),
        QVariant(QDate(1850, 1, 31)),
        QVariant(QDate()),
        QVariant(QTime(23, 59, 58, 7)),
        QVariant(QDateTime(QDate(2024, 2, 29), QTime(1, 2, 3), Qt::UTC)),
        QVariant(QDateTime(QDate(2024, 2, 29), QTime(1, 2, 3), Qt::LocalTime)),
        QVariant(QString()),
        QVariant(QStringLiteral("")),
        QVariant(QStringLiteral("OITO8888")),
        QVariant(QStringLiteral("NOVE99999")),
        QVariant(QStringLiteral("JOSÉ DA CONCEIÇÃO, RUA SÃO JOÃO, º ª ÿ")),
        QVariant(QStringLiteral("Preço: 10 € — “aspas” 日本")),
        QVariant(QByteArray("\0\1\2 bytes", 9)),
        QVariant(QByteArray()),
        QVariant(QStringList{QStringLiteral("A"), QStringLiteral("B")}),
        QVariant(uint(7)),
    };
    TDataSetMemoria ds;
    // With the kind Nulo the field converts nothing, so each row can hold a value of another type.
    ds.DefineCampos({{QStringLiteral("V"), TTipoColuna::Nulo}});
    ds.CriaDataSet();
    for (const QVariant& v : valores) {
        ds.Adiciona();
        ds.Campo(0).DefineValor(v);
        ds.Grava();
    }
    // Without this the rows would still count as appended, and deleting an appended row leaves no
    // record, so the checks on deleted values would find none.
    ds.ConfirmaAlteracoes();
    // Compares the type as well as the value, because QVariant's own equality may convert between
    // types and accept an integer for a real number.
    const auto confere = [](const QVariant& p_Lido, const QVariant& p_Dado) {
        const QVariant esperado = p_Dado.isNull() ? QVariant() : p_Dado;
        EXPECT_EQ(p_Lido.isValid(), esperado.isValid());
        EXPECT_EQ(p_Lido.metaType(), esperado.metaType());
        // The two members are compared one by one, so -1234 with scale 2 may not come back as
        // -12340 with scale 3, although the amounts are equal.
        if (esperado.metaType() == QMetaType::fromType<TNumeroEscalado>()) {
            EXPECT_EQ(p_Lido.value<TNumeroEscalado>().valor, esperado.value<TNumeroEscalado>().valor);
            EXPECT_EQ(p_Lido.value<TNumeroEscalado>().escala, esperado.value<TNumeroEscalado>().escala);
        } else {
            EXPECT_EQ(p_Lido, esperado);
        }
        // QString() and an empty text compare as equal in Qt, so whether the text is null needs
        // its own check.
        if (esperado.typeId() == QMetaType::QString) {
            EXPECT_EQ(p_Lido.toString().isNull(), esperado.toString().isNull());
        }
        // Two QDateTime values are equal when they mean the same instant, so a change from UTC to
        // local time could pass unless the time spec is compared.
        if (esperado.typeId() == QMetaType::QDateTime) {
            EXPECT_EQ(p_Lido.toDateTime().timeSpec(), esperado.toDateTime().timeSpec());
        }
    };
    ds.Primeiro();
    // The index and the cursor advance together, so the current row and ValorEm(i, 0) must give
    // the same value.
    for (int i = 0; i < int(std::size(valores)); ++i, ds.Proximo()) {
        SCOPED_TRACE(i);
        confere(ds.Campo(0).ValorBruto(), valores[i]);
        confere(ds.ValorEm(i, 0), valores[i]);
        EXPECT_EQ(ds.Campo(0).Nulo(), !valores[i].isValid() || valores[i].isNull());
        // Overwriting the value with a text and cancelling must restore both the old value and its
        // old type.
        ds.Edita();
        ds.Campo(0).DefineValor(QStringLiteral("outro valor qualquer"));
        ds.Cancela();
        confere(ds.Campo(0).ValorBruto(), valores[i]);
    }
    // After each deletion the following row becomes current, so deleting once per value from the
    // first row empties the dataset. The records of deleted rows keep that order, which lets the
    // same index serve below.
    ds.Primeiro();
    for (int i = 0; i < int(std::size(valores)); ++i)
        ds.Exclui();
    ASSERT_EQ(ds.QuantidadeExcluidos(), int(std::size(valores)));
    for (int i = 0; i < int(std::size(valores)); ++i) {
        SCOPED_TRACE(i);
        confere(ds.ValorExcluido(i, QStringLiteral("V")), valores[i]);
    }
}

TEST_F(DataSetMemoriaTest, NavegacaoComoUmClientDataSet)
{
    auto ds = AbreSemServidor(QStringLiteral("SELECT ID FROM T_TIPOS ORDER BY ID"));
    // Taken once and used throughout: the reference follows the cursor, so it need not be fetched
    // again after each move.
    TCampoMemoria& id = ds->CampoPorNome("ID");
    EXPECT_TRUE(ds->Inicio());
    EXPECT_FALSE(ds->Fim());
    EXPECT_EQ(ds->NumeroRegistro(), 1);
    QList<int> vistos;
    // Fim() turns true only when Proximo() is called on the last row. Row 3 is therefore still
    // visited, and the list is 1, 2, 3.
    for (ds->Primeiro(); !ds->Fim(); ds->Proximo())
        vistos << id.ComoInteiro();
    EXPECT_EQ(vistos, (QList<int>{1, 2, 3}));
    EXPECT_EQ(id.ComoInteiro(), 3);  // stays on the last row past the end
    vistos.clear();
    // The mirror of the loop above: reaching row 1 does not yet make Inicio() true, the next
    // Anterior() does. Otherwise row 1 would be missing from the list.
    for (ds->Ultimo(); !ds->Inicio(); ds->Anterior())
        vistos << id.ComoInteiro();
    EXPECT_EQ(vistos, (QList<int>{3, 2, 1}));
    ds->DefineNumeroRegistro(2);
    EXPECT_EQ(id.ComoInteiro(), 2);
    // Record numbers run from 1 to the number of rows, so 4 is out of range with three rows.
    EXPECT_THROW(ds->DefineNumeroRegistro(4), EDataSetMemoria);

    // Without rows, both ends are true at once, the record number is 0, and a field reads as NULL
    // instead of raising. A loop up to Fim() then runs zero times.
    auto vazio = AbreSemServidor(QStringLiteral("SELECT ID FROM T_TIPOS WHERE ID < 0"));
    EXPECT_TRUE(vazio->Vazio());
    EXPECT_TRUE(vazio->Fim());
    EXPECT_TRUE(vazio->Inicio());
    EXPECT_EQ(vazio->NumeroRegistro(), 0);
    EXPECT_TRUE(vazio->CampoPorNome("ID").Nulo());
    EXPECT_EQ(vazio->NumeroCampos(), 1);  // the fields are there without rows
}

// Takes rows through append, edit, cancel and delete, and finally shows that the table in the
// database is unchanged.
TEST_F(DataSetMemoriaTest, InclusaoEdicaoEmMemoria)
{
    auto ds = AbreSemServidor(QStringLiteral("SELECT ID, NOME, VALOR, NASC FROM T_TIPOS ORDER BY ID"));
    EXPECT_THROW(ds->CampoPorNome("NOME").DefineValor(QStringLiteral("X")), EDataSetMemoria);  // not editing

    ds->Adiciona();
    EXPECT_EQ(ds->Estado(), TDataSetMemoria::TEstado::Insercao);
    // The new row counts from Adiciona() on, before it is posted.
    EXPECT_EQ(ds->QuantidadeRegistros(), 4);
    ds->CampoPorNome("ID").DefineValor(4);
    // A required field left NULL refuses the post and stays in insertion.
    EXPECT_THROW(ds->Grava(), EDataSetMemoria);
    EXPECT_EQ(ds->Estado(), TDataSetMemoria::TEstado::Insercao);
    ds->CampoPorNome("NOME").DefineValor(QStringLiteral("MARIA DA SILVA"));  // cut to the column's 10
    // Text given to a number field is read with a decimal comma, so this is 7.5, or 75000 in raw
    // Currency units.
    ds->CampoPorNome("VALOR").DefineValor(QStringLiteral("7,5"));
    ds->CampoPorNome("NASC").DefineDataHora(TDateTime::DeData(QDate(1999, 12, 31)));
    // A text that is no number is refused, but the insertion stays open and the post below
    // succeeds.
    EXPECT_THROW(ds->CampoPorNome("ID").DefineValor(QStringLiteral("abc")), EDataSetMemoria);
    ds->Grava();
    EXPECT_EQ(ds->Estado(), TDataSetMemoria::TEstado::Navegacao);
    EXPECT_EQ(ds->CampoPorNome("NOME").ComoTexto(), QStringLiteral("MARIA DA S"));
    EXPECT_EQ(ds->CampoPorNome("VALOR").ComoMoeda(), Currency::DeBruto(75000));
    EXPECT_EQ(ds->CampoPorNome("NASC").ComoTexto(), QStringLiteral("31/12/1999"));

    ds->Adiciona();
    // Giving up an insertion removes its row again, so the count returns to four.
    ds->Cancela();
    EXPECT_EQ(ds->QuantidadeRegistros(), 4);

    ds->Primeiro();
    ds->Edita();
    ds->CampoPorNome("NOME").DefineValor(QStringLiteral("OUTRO"));
    ds->Cancela();
    EXPECT_EQ(ds->CampoPorNome("NOME").ComoTexto(), QStringLiteral("ANA"));
    ds->Edita();
    // NULL can be posted here because VALOR is not a required field, unlike NOME above.
    ds->CampoPorNome("VALOR").DefineNulo();
    ds->Grava();
    EXPECT_TRUE(ds->CampoPorNome("VALOR").Nulo());

    // The cursor is on the row with ID 1. After the deletion the row behind it takes its place, so
    // the current ID is 2.
    ds->Exclui();
    EXPECT_EQ(ds->QuantidadeRegistros(), 3);
    EXPECT_EQ(ds->CampoPorNome("ID").ComoInteiro(), 2);
    // Nothing of this reached the database.
    EXPECT_EQ(Escalar(QStringLiteral("SELECT COUNT(*) FROM T_TIPOS")).toInt(), 3);
    EXPECT_EQ(Escalar(QStringLiteral("SELECT VALOR FROM T_TIPOS WHERE ID = 1")).toDouble(), 12.34);
}

TEST_F(DataSetMemoriaTest, ReabreLeOsDadosDeNovo)
{
    // The module is declared first and so destroyed last, because this dataset keeps its pointer
    // and asks it again at each Abre().
    TDMServer servidor;
    TDataSetMemoria ds;
    ds.DefineServidor(&servidor);
    ds.DefineNomeProvedor(QStringLiteral("DSPConsulta2"));
    ds.DefineTextoComando(QStringLiteral("SELECT ID, NOME FROM T_TIPOS ORDER BY ID"));
    ds.Abre();
    ds.Adiciona();
    ds.CampoPorNome("ID").DefineValor(99);
    ds.CampoPorNome("NOME").DefineValor(QStringLiteral("MEMORIA"));
    ds.Grava();
    EXPECT_EQ(ds.QuantidadeRegistros(), 4);

    NovaConexao()->Executa(QStringLiteral("INSERT INTO T_TIPOS (ID, NOME) VALUES (5, 'NOVO')"));
    ds.Abre();  // the appended row was only in memory; the new database row comes
    // Three original rows plus the new one make four, the same count as before, so only the name
    // on the last row tells the two states apart.
    EXPECT_EQ(ds.QuantidadeRegistros(), 4);
    ds.Ultimo();
    EXPECT_EQ(ds.CampoPorNome("NOME").ComoTexto(), QStringLiteral("NOVO"));
    // Closing also removes the fields, since they came from the query and were not defined
    // beforehand.
    ds.Fecha();
    EXPECT_FALSE(ds.Ativo());
    EXPECT_EQ(ds.NumeroCampos(), 0);
    EXPECT_EQ(ds.QuantidadeRegistros(), 0);

    // A failing open leaves it closed and raises.
    ds.DefineTextoComando(QStringLiteral("SELECT NADA FROM T_TIPOS"));
    // The exception type tells the causes apart: SQL refused by the database raises EFirebird, and
    // an unknown provider raises EDataSetMemoria.
    EXPECT_THROW(ds.Abre(), EFirebird);
    EXPECT_FALSE(ds.Ativo());
    ds.DefineNomeProvedor(QStringLiteral("DSPNaoExiste"));
    EXPECT_THROW(ds.Abre(), EDataSetMemoria);
}

// Checks that fields defined in advance win over the query: they decide which columns are kept,
// their size and their scale, and they survive closing.
TEST_F(DataSetMemoriaTest, CamposDefinidosAntesDeAbrir)
{
    TDMServer servidor;
    TDataSetMemoria ds;
    ds.DefineServidor(&servidor);
    ds.DefineNomeProvedor(QStringLiteral("DSPConsulta1"));
    TDefinicaoCampo nome;
    nome.nome = QStringLiteral("NOME");
    // Shorter than the column's 10, so the cut of JOÃO to JOÃ below can only come from this
    // definition.
    nome.tamanho = 3;
    nome.obrigatorio = true;
    TDefinicaoCampo valor;
    valor.nome = QStringLiteral("VALOR");
    valor.tipo = TTipoColuna::Escalado;
    // The column has two decimals and the field four. The amount must stay 12.34 and not be
    // shifted by the difference.
    valor.escala = 4;
    ds.DefineCampos({nome, valor});
    // Opens an empty dataset from the definitions alone, before any command text is set.
    ds.CriaDataSet();
    EXPECT_TRUE(ds.Ativo());
    EXPECT_TRUE(ds.Vazio());
    EXPECT_EQ(ds.NumeroCampos(), 2);

    ds.DefineTextoComando(QStringLiteral("SELECT ID, NOME, VALOR FROM T_TIPOS ORDER BY ID"));
    ds.Abre();
    EXPECT_EQ(ds.NumeroCampos(), 2);  // ID is not one of the fields
    EXPECT_EQ(ds.ProcuraCampo(QStringLiteral("ID")), nullptr);
    EXPECT_EQ(ds.CampoPorNome("NOME").ComoTexto(), QStringLiteral("ANA"));
    EXPECT_EQ(ds.CampoPorNome("VALOR").Escala(), 4);
    EXPECT_EQ(ds.CampoPorNome("VALOR").ComoMoeda(), Currency::DeBruto(123400));
    ds.Proximo();
    EXPECT_EQ(ds.CampoPorNome("NOME").ComoTexto(), QStringLiteral("JOÃ"));  // the defined size holds
    ds.Fecha();
    EXPECT_EQ(ds.NumeroCampos(), 2);  // defined fields stay

    // The query lacks the defined NOME and VALOR, and opening with missing columns raises instead
    // of leaving those fields empty.
    ds.DefineTextoComando(QStringLiteral("SELECT ID FROM T_TIPOS"));
    EXPECT_THROW(ds.Abre(), EDataSetMemoria);
}

// Appending and deleting rows tells the views of those rows only, so a bulk
// edit does not make every view read the whole dataset again per row.
TEST_F(DataSetMemoriaTest, ModeloAvisaAsLinhasIncluidasEExcluidasSemReiniciar)
{
    auto ds = AbreSemServidor(QStringLiteral("SELECT ID, NOME, VALOR, NASC FROM T_TIPOS ORDER BY ID"));
    TModeloDataSetMemoria modelo(ds.get());
    int reinicios = 0;
    std::vector<std::pair<int, int>> incluidas, excluidas;
    QObject::connect(&modelo, &QAbstractItemModel::modelReset, [&] { ++reinicios; });
    // Qt expects this signal before the model changes, so the count must still be the old one. As
    // rows are appended at the end, it equals the first new index.
    QObject::connect(&modelo, &QAbstractItemModel::rowsAboutToBeInserted,
                     [&](const QModelIndex&, int a, int b) { EXPECT_EQ(modelo.rowCount(), a) << b; });
    QObject::connect(&modelo, &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int a, int b) { incluidas.emplace_back(a, b); });
    QObject::connect(&modelo, &QAbstractItemModel::rowsRemoved,
                     [&](const QModelIndex&, int a, int b) { excluidas.emplace_back(a, b); });
    for (int i = 0; i < 3; ++i) {
        // The row is announced here and not at the post, so each round gives one insertion:
        // indexes 3, 4 and 5.
        ds->Adiciona();
        ds->CampoPorNome("ID").DefineValor(10 + i);
        ds->CampoPorNome("NOME").DefineValor(QStringLiteral("NOVO"));
        ds->Grava();
    }
    EXPECT_EQ(modelo.rowCount(), 6);
    EXPECT_EQ(modelo.index(5, 0).data().toString(), "12");
    // Record numbers start at 1 and model rows at 0, so deleting record 2 is reported as row 1.
    ds->DefineNumeroRegistro(2);
    ds->Exclui();
    // Five rows are left, so the appended one gets index 5 and the cancel removes index 5. That
    // explains the second (5, 5) among the insertions and the one among the removals.
    ds->Adiciona();
    ds->Cancela();
    EXPECT_EQ(reinicios, 0);
    EXPECT_EQ(incluidas, (std::vector<std::pair<int, int>>{{3, 3}, {4, 4}, {5, 5}, {5, 5}}));
    EXPECT_EQ(excluidas, (std::vector<std::pair<int, int>>{{1, 1}, {5, 5}}));
    EXPECT_EQ(modelo.rowCount(), 5);
    // The model must answer from the shifted rows: its row 1 is now the one that followed the
    // deleted record.
    EXPECT_EQ(modelo.index(1, 0).data().toString(), ds->ValorEm(1, 0).toString());
}

// Checks what a grid gets from the model, and that the model follows the dataset through changes,
// closing and destruction.
TEST_F(DataSetMemoriaTest, ModeloMostraODataSetNumaGrade)
{
    auto ds = AbreSemServidor(QStringLiteral("SELECT ID, NOME, VALOR, NASC FROM T_TIPOS ORDER BY ID"));
    TModeloDataSetMemoria modelo(ds.get());
    QTableView grade;
    grade.setObjectName(QStringLiteral("cxGrdConsulta"));
    grade.setModel(&modelo);
    grade.show();

    ASSERT_EQ(modelo.rowCount(), 3);
    ASSERT_EQ(modelo.columnCount(), 4);
    EXPECT_EQ(modelo.headerData(1, Qt::Horizontal).toString(), QStringLiteral("NOME"));
    EXPECT_EQ(modelo.index(0, 1).data().toString(), QStringLiteral("ANA"));
    EXPECT_EQ(modelo.index(0, 2).data().toString(), QStringLiteral("12,34"));
    // The display role gives formatted text with a comma, while the edit role gives the number
    // itself.
    EXPECT_DOUBLE_EQ(modelo.index(0, 2).data(Qt::EditRole).toDouble(), 12.34);
    EXPECT_EQ(modelo.index(0, 3).data().toString(), QStringLiteral("29/02/2020"));
    EXPECT_EQ(modelo.index(1, 2).data().toString(), QString());  // NULL shows nothing
    // The role returns combined flags, so the horizontal one is masked out before the comparison.
    EXPECT_EQ(modelo.index(0, 0).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight, int(Qt::AlignRight));
    EXPECT_EQ(grade.model()->rowCount(), 3);
    EXPECT_EQ(grade.horizontalHeader()->count(), 4);

    ds->Adiciona();
    ds->CampoPorNome("ID").DefineValor(7);
    ds->CampoPorNome("NOME").DefineValor(QStringLiteral("SETE"));
    ds->Grava();
    EXPECT_EQ(modelo.rowCount(), 4);
    EXPECT_EQ(modelo.index(3, 1).data().toString(), QStringLiteral("SETE"));
    // After the post the cursor is still on the appended row, so that row is the one deleted.
    ds->Exclui();
    EXPECT_EQ(modelo.rowCount(), 3);
    ds->Fecha();
    EXPECT_EQ(modelo.rowCount(), 0);
    EXPECT_EQ(modelo.columnCount(), 0);
    // The dataset goes before the model, which must drop its pointer and report no rows, as the
    // grid is still attached to it.
    ds.reset();
    EXPECT_EQ(modelo.DataSet(), nullptr);
    EXPECT_EQ(modelo.rowCount(), 0);
}

TEST_F(DataSetMemoriaTest, DezMilLinhasSobrevivemAConexao)
{
    auto c = NovaConexao();
    c->Executa(QStringLiteral("CREATE TABLE T_MUITOS (ID INTEGER NOT NULL PRIMARY KEY, TEXTO VARCHAR(30), "
                              "VALOR NUMERIC(15,2), DATA DATE)"));
    // The values follow from the row number, so they can be recomputed when read: row 1234 has
    // 12.34 and the date 1234 days after 2000-01-01. The cast before the division keeps the two
    // decimals that an integer division would cut off.
    c->Executa(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 10000) DO BEGIN "
                              "INSERT INTO T_MUITOS VALUES (:I, 'LINHA ' || :I, CAST(:I AS NUMERIC(15,2)) / 100, "
                              "DATEADD(:I DAY TO DATE '2000-01-01')); I = I + 1; END END"));
    c.reset();

    auto ds = AbreSemServidor(QStringLiteral("SELECT ID, TEXTO, VALOR, DATA FROM T_MUITOS ORDER BY ID"));
    // The server module and its connection are gone; every value is still there.
    ASSERT_EQ(ds->QuantidadeRegistros(), 10000);
    int linha = 0;
    for (ds->Primeiro(); !ds->Fim(); ds->Proximo()) {
        ++linha;
        // Assertions stop at the first wrong row; expectations could report thousands of failures
        // for one cause.
        ASSERT_EQ(ds->CampoPorNome("ID").ComoInteiro(), linha);
        ASSERT_EQ(ds->CampoPorNome("TEXTO").ComoTexto(), QStringLiteral("LINHA %1").arg(linha));
        // The amount is the row number in hundredths and Currency counts ten-thousandths, hence
        // the factor of 100: row 1234 gives 123400.
        ASSERT_EQ(ds->CampoPorNome("VALOR").ComoMoeda(), Currency::DeBruto(qint64(linha) * 100));
        ASSERT_EQ(ds->CampoPorNome("DATA").ComoDataHora().Data(), QDate(2000, 1, 1).addDays(linha));
    }
    // Proves that the loop visited each row, since a loop that ended early would pass the checks
    // inside it.
    EXPECT_EQ(linha, 10000);
}

}  // namespace

namespace {

// The rows' change state: what a form writes at its own save.
TEST_F(DataSetMemoriaTest, EachRowKnowsWhetherItWasAppendedChangedOrDeletedSinceItWasRead)
{
    auto ds = AbreSemServidor(QStringLiteral("SELECT ID, NOME FROM T_TIPOS ORDER BY ID"));
    using E = TDataSetMemoria::TEstadoLinha;
    EXPECT_FALSE(ds->TemAlteracoes());
    EXPECT_EQ(ds->EstadoLinha(), E::Inalterada);

    // Row 2 changed, row 1 deleted, a row appended, another appended and given up, one appended and deleted.
    ds->DefineNumeroRegistro(2);
    ds->Edita();
    ds->CampoPorNome("NOME").DefineValor(QStringLiteral("JOANA"));
    ds->Grava();
    ds->Primeiro();
    ds->Exclui();
    ds->Adiciona();
    ds->CampoPorNome("ID").DefineValor(4);
    ds->CampoPorNome("NOME").DefineValor(QStringLiteral("NOVO"));
    ds->Grava();
    ds->Adiciona();
    ds->Cancela();
    ds->Adiciona();
    ds->CampoPorNome("ID").DefineValor(5);
    ds->CampoPorNome("NOME").DefineValor(QStringLiteral("DESISTE"));
    ds->Grava();
    // This row never existed outside memory, so deleting it leaves no record. Only ANA's row will
    // count as deleted.
    ds->Exclui();
    // Editing an appended row keeps it appended; cancelling an edit changes nothing.
    ds->Ultimo();
    ds->Edita();
    ds->CampoPorNome("NOME").DefineValor(QStringLiteral("NOVO2"));
    ds->Grava();
    // The first row is now JOANA, so the next one is ZÉ; its cancelled edit must leave it at state
    // 0.
    ds->Primeiro();
    ds->Proximo();
    ds->Edita();
    ds->CampoPorNome("NOME").DefineValor(QStringLiteral("X"));
    ds->Cancela();

    ASSERT_EQ(ds->QuantidadeRegistros(), 3);
    QStringList estados;
    // Joins each name to its state as a number, which ties the test to the enum's values: 0
    // unchanged, 1 appended, 2 changed.
    for (ds->Primeiro(); !ds->Fim(); ds->Proximo())
        estados << ds->CampoPorNome("NOME").ComoTexto() + '=' + QString::number(int(ds->EstadoLinha()));
    EXPECT_EQ(estados, QStringList({"JOANA=2", "ZÉ=0", "NOVO2=1"}));
    EXPECT_TRUE(ds->TemAlteracoes());
    ASSERT_EQ(ds->QuantidadeExcluidos(), 1);
    // A deleted row stays readable by position and field name, which gives a save the key it needs
    // to delete the row in the database.
    EXPECT_EQ(ds->ValorExcluido(0, "ID").toInt(), 1);
    EXPECT_EQ(ds->ValorExcluido(0, "NOME").toString(), "ANA");
    // Positions start at 0 and one row was deleted, so 1 is already out of range.
    EXPECT_THROW(ds->ValorExcluido(1, "ID"), EDataSetMemoria);

    // Takes the present rows as the new unchanged state and forgets the deleted ones; call it once
    // the changes have been written.
    ds->ConfirmaAlteracoes();
    EXPECT_FALSE(ds->TemAlteracoes());
    EXPECT_EQ(ds->QuantidadeExcluidos(), 0);

    // Deleting the only change leaves nothing pending; a fresh read forgets everything.
    ds->Adiciona();
    ds->CampoPorNome("ID").DefineValor(6);
    ds->CampoPorNome("NOME").DefineValor(QStringLiteral("SEIS"));
    ds->Grava();
    ds->Exclui();
    EXPECT_FALSE(ds->TemAlteracoes());
    ds->Primeiro();
    // This row had been confirmed, so its deletion is a pending change, and it is Fecha() that
    // drops it.
    ds->Exclui();
    ds->Fecha();
    EXPECT_FALSE(ds->TemAlteracoes());
}

}  // namespace
