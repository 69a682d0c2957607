// The text the SQL factory writes into the script, without a database.
#include "core/data/FactorySQL.h"
#include "core/data/FbCliente.h"
#include "core/base/ScriptSql.h"
#include "tests/core/data/ModelosTeste.h"
#include "tests/support/ApresentadorGravador.h"

#include <gtest/gtest.h>

namespace {

// Built once and used in the expected texts below. One test compares it with the literal "
// |#|@|*|", so a changed separator fails there and not in the tests that only add SEP.
const QString SEP = SeparadorScript();

// A model whose one mapped column is not marked as a key. With it the factory has nothing to build
// a WHERE part from, which is the failing path of update and delete.
class TSemChaveCTR : public TModeloTeste {
    MAPEAMENTO(TSemChaveCTR, "SEM_CHAVE");
    CAMPO(QString, NOME, {.Titulo = "Nome", .Tamanho = 10, .TamanhoColunaGrid = 100});
};

// The script buffer and the message recorder are reached through static calls and outlive a test,
// so what one test leaves behind would turn up in the expected text of the next.
class FactoryTexto : public ::testing::Test {
protected:
    void SetUp() override
    {
        TFactorySQL::InicializaScript();
        TApresentadorGravador::Global().Limpa();
    }
    // Empties the buffer once more, so that tests outside this fixture do not inherit statements
    // from here.
    void TearDown() override { TFactorySQL::InicializaScript(); }
    // Gives the recorder's own list by reference, so a later Limpa() shows through it at once.
    // Check the size before indexing, as the tests do with ASSERT_EQ.
    static QList<TPedidoMensagem>& Mensagens() { return TApresentadorGravador::Global().mensagens; }
};

// Splits "a,'b,c',d" at the commas outside quotes.
QStringList Itens(const QString& p_Texto)
{
    QStringList itens;
    QString atual;
    bool aspas = false;
    for (QChar ch : p_Texto) {
        // A doubled apostrophe flips the flag twice and leaves it as it was. In 'a'',b',c the
        // first comma is still inside the quotes, so the items are 'a'',b' and c.
        if (ch == '\'')
            aspas = !aspas;
        if (ch == ',' && !aspas) {
            itens << atual;
            atual.clear();
        } else {
            // Quotes are kept in the item, so the expected texts can tell '0' from a bare 0 and
            // 'NULL' from NULL.
            atual += ch;
        }
    }
    // The last item has no comma after it and is added here; an empty text therefore gives one
    // empty item, not an empty list.
    itens << atual;
    return itens;
}

// Column -> value text of the one INSERT statement of the script.
QMap<QString, QString> ValoresInsert(const QString& p_Script)
{
    const QStringList partes = SeparaScript(p_Script);
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and this function
    // returns a map. The code below must therefore survive a wrong count.
    EXPECT_EQ(partes.size(), 1);
    // value(0) yields an empty string when the script has no statement, where [0] would be out of
    // range.
    const QString s = partes.value(0);
    // For "INSERT INTO T(A,B) VALUES ('1','2'); " a is 13 and b is 17, so the columns are the 3
    // characters from 14 on, "A,B". The first match is the right one even if a value holds the
    // same text, since values come later.
    const qsizetype a = s.indexOf('('), b = s.indexOf(") VALUES (");
    const QStringList colunas = s.mid(a + 1, b - a - 1).split(',');
    const qsizetype inicio = b + QString(") VALUES (").size();
    EXPECT_TRUE(s.endsWith("); ")) << s.toStdString();
    // The 3 taken off are the closing "); ". In the example above inicio is 27 and the size 37,
    // which leaves the 7 characters '1','2'.
    const QStringList valores = Itens(s.mid(inicio, s.size() - inicio - 3));
    EXPECT_EQ(colunas.size(), valores.size()) << s.toStdString();
    QMap<QString, QString> m;
    // Bounded by both lists: a mismatch has already been reported by the EXPECT_EQ and must not
    // become an access out of range.
    for (int i = 0; i < colunas.size() && i < valores.size(); ++i)
        m[colunas[i]] = valores[i];
    return m;
}

TEST_F(FactoryTexto, BufferWithTheCityUpdateAndTheNewspaperDelete)
{
    TCidadeCTR cidade;
    cidade.CODCIDADE = 12;
    cidade.CIDADE = "CAMPO GRAND";
    cidade.ESTADO = "MS";
    std::unique_ptr<TCidadeCTR> copia;
    // The copy is taken between the two assignments of CIDADE, so it holds the old name and
    // differs from the object in that column alone. That is why ESTADO is not in the expected SET.
    TModel::CopyObject(cidade, copia);
    cidade.CIDADE = "CAMPO GRANDE";

    QString s;
    ASSERT_TRUE(TFactorySQL::GeraScriptAtualizar(cidade, s, copia.get()));
    TJornalCTR jornal;
    jornal.CODJORNAL = 3;
    // The empty filter makes the factory build the WHERE from the key. The statement goes behind
    // the UPDATE in the same buffer, as nothing clears it in between.
    ASSERT_TRUE(TFactorySQL::GeraScriptExcluir(jornal, s, QString()));

    const QString esperado = "UPDATE CIDADE SET CIDADE = 'CAMPO GRANDE' WHERE CODCIDADE = '12'; " + SEP +
                             "DELETE FROM JORNAL WHERE CODJORNAL = '3'; " + SEP;
    EXPECT_EQ(TFactorySQL::RetornaScript(), esperado);
    EXPECT_EQ(s, esperado);  // the out text is the whole buffer
    EXPECT_EQ(SeparadorScript(), " |#|@|*|");

    // Text added by hand gets the separator but no "; ", unlike the statements the factory writes
    // itself.
    TFactorySQL::AdicionaScript("UPDATE CIDADE SET ESTADO = 'MT' WHERE CODCIDADE = 12");
    EXPECT_EQ(TFactorySQL::RetornaScript(), esperado + "UPDATE CIDADE SET ESTADO = 'MT' WHERE CODCIDADE = 12" + SEP);
    TFactorySQL::InicializaScript();
    EXPECT_EQ(TFactorySQL::RetornaScript(), "");
}

TEST_F(FactoryTexto, ValueTextOfEachKindOfColumn)
{
    struct Caso {
        const char* nome;
        // std::function rather than a function pointer, because the date rows capture the helper
        // below.
        std::function<void(TValoresCTR&)> prepara;
        const char* coluna;
        // INSERT and UPDATE texts are kept apart for the null currency row: it goes in as a bare 0
        // but is updated to NULL. In the other rows the two are equal.
        QString insercao, atualizacao;
    };
    // Takes the day first, while the SQL text has the month first: data(5, 3, 2015) is 5 March and
    // is written '03/05/2015'. The time part appears only when it is not midnight.
    const auto data = [](int d, int m, int a, int h = 0, int mi = 0, int s = 0) {
        return TDateTime::DeDataEHora(QDate(a, m, d), QTime(h, mi, s));
    };
    // Currency raw values count ten-thousandths: 12345000 gives 1234.5 and -5 gives -0.0005. Names
    // in LISTA_NULOS match whatever their case, and a listed column is written as null even if it
    // holds a value, as "nome" with "X" shows. A default TDateTime is not null: it is written as
    // the time '00:00:00'.
    const Caso casos[] = {
        {"apostrophe doubled", [](TValoresCTR& v) { v.NOME = "D'ÁVILA"; }, "NOME", "'D''ÁVILA'", "'D''ÁVILA'"},
        {"cut to the size", [](TValoresCTR& v) { v.NOME = "ABCDEFGHIJKLMNO"; }, "NOME", "'ABCDEFGHIJ'", "'ABCDEFGHIJ'"},
        {"size 0 not cut", [](TValoresCTR& v) { v.LIVRE = "ABCDEFGHIJKLMNO"; }, "LIVRE", "'ABCDEFGHIJKLMNO'",
         "'ABCDEFGHIJKLMNO'"},
        {"currency with a dot", [](TValoresCTR& v) { v.VALOR = Currency::DeBruto(12345000); }, "VALOR", "'1234.5'",
         "'1234.5'"},
        {"currency negative", [](TValoresCTR& v) { v.VALOR = Currency::DeBruto(-5); }, "VALOR", "'-0.0005'",
         "'-0.0005'"},
        {"floating amount", [](TValoresCTR& v) { v.TAXA = 2.5; }, "TAXA", "'2.5'", "'2.5'"},
        {"null currency", [](TValoresCTR& v) { v.LISTA_NULOS << "VALOR"; }, "VALOR", "0", "NULL"},
        {"null text", [](TValoresCTR& v) { v.NOME = "X"; v.LISTA_NULOS << "nome"; }, "NOME", "NULL", "NULL"},
        {"date", [&](TValoresCTR& v) { v.DATA = data(5, 3, 2015); }, "DATA", "'03/05/2015'", "'03/05/2015'"},
        {"date and time", [&](TValoresCTR& v) { v.DATA = data(5, 3, 2015, 14, 30); }, "DATA", "'03/05/2015 14:30:00'",
         "'03/05/2015 14:30:00'"},
        {"pure time", [](TValoresCTR& v) { v.HORA = TDateTime::DeHora(QTime(8, 15)); }, "HORA", "'08:15:00'",
         "'08:15:00'"},
        {"midnight of 30/12/1899", [](TValoresCTR& v) { v.HORA = TDateTime(); }, "HORA", "'00:00:00'", "'00:00:00'"},
        {"null time", [](TValoresCTR& v) { v.LISTA_NULOS << "HORA"; }, "HORA", "NULL", "NULL"},
        {"integer quoted", [](TValoresCTR& v) { v.QTDE = 7; }, "QTDE", "'7'", "'7'"},
        {"memo", [](TValoresCTR& v) { v.OBS = "linha 1\r\nlinha 2"; }, "OBS", "'linha 1\r\nlinha 2'",
         "'linha 1\r\nlinha 2'"},
        {"separator inside a value", [](TValoresCTR& v) { v.LIVRE = "a |#|@|*| b"; }, "LIVRE", "'a |#|' || '@|*| b'",
         "'a |#|' || '@|*| b'"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // A new object for each row, so that values and null marks set by one row cannot reach the
        // next.
        TValoresCTR v;
        v.ID = 1;
        k.prepara(v);

        TFactorySQL::InicializaScript();
        QString s;
        ASSERT_TRUE(TFactorySQL::GeraScriptInsert(v, s));
        // Reads the statement back by column name, so a row checks its own column without spelling
        // out the whole INSERT.
        const QMap<QString, QString> valores = ValoresInsert(TFactorySQL::RetornaScript());
        EXPECT_EQ(valores.value(k.coluna), k.insercao);
        EXPECT_FALSE(valores.contains("CALCULADO"));
        EXPECT_FALSE(valores.contains("FOTO"));

        // Without this the INSERT would still be in the buffer and the count of one statement
        // below would fail.
        TFactorySQL::InicializaScript();
        // With no copy to compare against, the UPDATE carries every column but the key, so the
        // row's column is there even when its value equals the default.
        ASSERT_TRUE(TFactorySQL::GeraScriptAtualizar(v, s, nullptr));
        const QStringList partes = SeparaScript(TFactorySQL::RetornaScript());
        ASSERT_EQ(partes.size(), 1);
        EXPECT_TRUE(partes[0].contains(QString(k.coluna) + " = " + k.atualizacao)) << partes[0].toStdString();
    }
}

TEST_F(FactoryTexto, InsertAndUpdateShapes)
{
    TCidadeCTR c;
    c.CODCIDADE = 12;
    c.CIDADE = "DOURADOS";
    c.ESTADO = "MS";
    c.STATUS = "A";
    c.NOMEESTADO = "calculated: never in SQL";
    QString s;
    ASSERT_TRUE(TFactorySQL::GeraScriptInsert(c, s));
    EXPECT_EQ(s, "INSERT INTO CIDADE(CODCIDADE,CIDADE,ESTADO,STATUS) VALUES ('12','DOURADOS','MS','A'); " + SEP);

    // Without a copy every column but the key, memo items last.
    TFactorySQL::InicializaScript();
    TValoresCTR v;
    v.ID = 9;
    v.OBS = "nota";
    ASSERT_TRUE(TFactorySQL::GeraScriptAtualizar(v, s, nullptr));
    // Fields that were never set are written as '', '0' or '00:00:00', not as NULL; only
    // LISTA_NULOS brings NULL. DATA shows the time form too, because its default has no date part.
    EXPECT_EQ(s, "UPDATE VALORES SET NOME = '',LIVRE = '',VALOR = '0',TAXA = '0',DATA = '00:00:00',HORA = '00:00:00',"
                 "QTDE = '0',OBS = 'nota' WHERE ID = '9'; " +
                     SEP);

    // Two key columns in the WHERE part.
    TFactorySQL::InicializaScript();
    TSubItemCTR sub;
    sub.ID_ITEM = 4;
    sub.ORDEM = 2;
    sub.TEXTO = "T";
    ASSERT_TRUE(TFactorySQL::GeraScriptAtualizar(sub, s, nullptr));
    // The key columns are joined with AND and stay out of SET, which leaves TEXTO alone there.
    EXPECT_EQ(s, "UPDATE T_SUBITEM SET TEXTO = 'T' WHERE ID_ITEM = '4' AND ORDEM = '2'; " + SEP);
}

TEST_F(FactoryTexto, UpdateWithACopyWritesOnlyChangesAndEveryTime)
{
    // An equal copy: nothing for a class without time columns...
    TCidadeCTR c;
    c.CODCIDADE = 1;
    c.CIDADE = "X";
    std::unique_ptr<TCidadeCTR> copiaCidade;
    TModel::CopyObject(c, copiaCidade);
    QString s;
    // Nothing to change counts as success: the result is true while the buffer stays empty. A
    // caller cannot take true as proof that a statement was written.
    EXPECT_TRUE(TFactorySQL::GeraScriptAtualizar(c, s, copiaCidade.get()));
    EXPECT_EQ(TFactorySQL::RetornaScript(), "");

    // ...only its time columns otherwise.
    TNascimentoCTR n;
    n.CODNASCIMENTO = 1;
    n.NOME = "ANA";
    n.HORANASC = TDateTime::DeHora(QTime(10, 5));
    std::unique_ptr<TNascimentoCTR> copia;
    TModel::CopyObject(n, copia);
    EXPECT_TRUE(TFactorySQL::GeraScriptAtualizar(n, s, copia.get()));
    // HORANASC is equal in object and copy and is still written, and so is HORAOBITO, which was
    // never set. NOME is equal too and is left out.
    EXPECT_EQ(s, "UPDATE NASCIMENTO SET HORANASC = '10:05:00',HORAOBITO = '00:00:00' WHERE CODNASCIMENTO = '1'; " + SEP);

    // Only the buffer is cleared. The copy keeps the values from before the next two assignments,
    // so NOMEPAI and DATANASC now count as changed.
    TFactorySQL::InicializaScript();
    n.NOMEPAI = "JOSÉ";
    n.DATANASC = TDateTime::DeData(QDate(2020, 1, 31));
    EXPECT_TRUE(TFactorySQL::GeraScriptAtualizar(n, s, copia.get()));
    EXPECT_EQ(s, "UPDATE NASCIMENTO SET NOMEPAI = 'JOSÉ',DATANASC = '01/31/2020',HORANASC = '10:05:00',"
                 "HORAOBITO = '00:00:00' WHERE CODNASCIMENTO = '1'; " +
                     SEP);
}

TEST_F(FactoryTexto, DeleteByFilterOrByKeys)
{
    TNascimentoCTR n;
    n.CODNASCIMENTO = 8;
    QString s;
    // A filter replaces the key instead of adding to it: the object's key is 8, yet the statement
    // deletes row 5.
    ASSERT_TRUE(TFactorySQL::GeraScriptExcluir(n, s, "CODNASCIMENTO = 5"));
    EXPECT_EQ(s, "DELETE FROM NASCIMENTO WHERE CODNASCIMENTO = 5; " + SEP);

    TFactorySQL::InicializaScript();
    TSubItemCTR sub;
    sub.ID_ITEM = 4;
    sub.ORDEM = 2;
    ASSERT_TRUE(TFactorySQL::GeraScriptExcluir(sub, s, QString()));
    EXPECT_EQ(s, "DELETE FROM T_SUBITEM WHERE ID_ITEM = '4' AND ORDEM = '2'; " + SEP);

    // No key and no filter: nothing. No key: no update either.
    TFactorySQL::InicializaScript();
    TSemChaveCTR semChave;
    EXPECT_FALSE(TFactorySQL::GeraScriptExcluir(semChave, s, QString()));
    EXPECT_FALSE(TFactorySQL::GeraScriptAtualizar(semChave, s, nullptr));
    // s still held the DELETE above before the two failing calls, so this also shows that a
    // failure empties the out text.
    EXPECT_EQ(s, "");
    EXPECT_EQ(TFactorySQL::RetornaScript(), "");
    // With a filter the missing key no longer matters, so the same object that failed above now
    // succeeds.
    EXPECT_TRUE(TFactorySQL::GeraScriptExcluir(semChave, s, "NOME = 'X'"));
    EXPECT_EQ(TModel::RetornaChaveTabelaObjeto(semChave), "");
}

// Builds order 1 with items 10 and 20, each with sub-items 1 and 2. The parent's key is copied
// into the children by hand, and the caller owns the whole tree.
std::unique_ptr<TPedidoCTR> PedidoComDoisNiveis()
{
    auto p = std::make_unique<TPedidoCTR>();
    p->ID_PEDIDO = 1;
    p->CLIENTE = "ANA";
    p->STATUS = "A";
    // Marks these columns as null, which puts NULL in the INSERT. TOTAL is neither set nor marked
    // and so becomes '0'.
    p->LISTA_NULOS << "DATA" << "HORA" << "OBS";
    for (int i = 1; i <= 2; ++i) {
        auto item = std::make_unique<TItemCTR>();
        item->ID_ITEM = 10 * i;
        item->ID_PEDIDO = 1;
        item->PRODUTO = QString("P%1").arg(i);
        item->PRECO = Currency::DeInteiro(i);
        for (int o = 1; o <= 2; ++o) {
            auto sub = std::make_unique<TSubItemCTR>();
            sub->ID_ITEM = item->ID_ITEM;
            sub->ORDEM = o;
            sub->TEXTO = QString("S%1.%2").arg(i).arg(o);
            item->SUBITENS.push_back(std::move(sub));
        }
        // The move empties item, so its sub-items have to be attached and its key read before this
        // point.
        p->ITENS.push_back(std::move(item));
    }
    return p;
}

TEST_F(FactoryTexto, TwoLevelsOfDetails)
{
    auto p = PedidoComDoisNiveis();
    QString s;
    ASSERT_TRUE(TFactorySQL::GeraScriptInsert(*p, s));
    // Statements go level by level: the order, both items, then the four sub-items. Each parent
    // row is thus written before the rows that carry its key.
    EXPECT_EQ(SeparaScript(s),
              (QStringList{
                  "INSERT INTO T_PEDIDO(ID_PEDIDO,CLIENTE,DATA,HORA,TOTAL,OBS,STATUS) VALUES ('1','ANA',NULL,NULL,'0',"
                  "NULL,'A'); ",
                  "INSERT INTO T_ITEM(ID_ITEM,ID_PEDIDO,PRODUTO,PRECO) VALUES ('10','1','P1','1'); ",
                  "INSERT INTO T_ITEM(ID_ITEM,ID_PEDIDO,PRODUTO,PRECO) VALUES ('20','1','P2','2'); ",
                  "INSERT INTO T_SUBITEM(ID_ITEM,ORDEM,TEXTO) VALUES ('10','1','S1.1'); ",
                  "INSERT INTO T_SUBITEM(ID_ITEM,ORDEM,TEXTO) VALUES ('10','2','S1.2'); ",
                  "INSERT INTO T_SUBITEM(ID_ITEM,ORDEM,TEXTO) VALUES ('20','1','S2.1'); ",
                  "INSERT INTO T_SUBITEM(ID_ITEM,ORDEM,TEXTO) VALUES ('20','2','S2.2'); ",
              }));

    TFactorySQL::InicializaScript();
    std::unique_ptr<TPedidoCTR> copia;
    TModel::CopyObject(*p, copia);
    p->CLIENTE = "BIA";
    // Only the order is compared with the copy: CLIENTE changed, and HORA is written as a time
    // column, here NULL. Items and sub-items are unchanged but are all written as UPDATE OR
    // INSERT, which updates the row matching the key or else inserts it.
    ASSERT_TRUE(TFactorySQL::GeraScriptAtualizar(*p, s, copia.get()));
    EXPECT_EQ(SeparaScript(s),
              (QStringList{
                  "UPDATE T_PEDIDO SET CLIENTE = 'BIA',HORA = NULL WHERE ID_PEDIDO = '1'; ",
                  " UPDATE OR INSERT INTO T_ITEM(ID_ITEM,ID_PEDIDO,PRODUTO,PRECO) VALUES ('10','1','P1','1') "
                  "MATCHING (ID_ITEM); ",
                  " UPDATE OR INSERT INTO T_ITEM(ID_ITEM,ID_PEDIDO,PRODUTO,PRECO) VALUES ('20','1','P2','2') "
                  "MATCHING (ID_ITEM); ",
                  " UPDATE OR INSERT INTO T_SUBITEM(ID_ITEM,ORDEM,TEXTO) VALUES ('10','1','S1.1') MATCHING (ID_ITEM, "
                  "ORDEM); ",
                  " UPDATE OR INSERT INTO T_SUBITEM(ID_ITEM,ORDEM,TEXTO) VALUES ('10','2','S1.2') MATCHING (ID_ITEM, "
                  "ORDEM); ",
                  " UPDATE OR INSERT INTO T_SUBITEM(ID_ITEM,ORDEM,TEXTO) VALUES ('20','1','S2.1') MATCHING (ID_ITEM, "
                  "ORDEM); ",
                  " UPDATE OR INSERT INTO T_SUBITEM(ID_ITEM,ORDEM,TEXTO) VALUES ('20','2','S2.2') MATCHING (ID_ITEM, "
                  "ORDEM); ",
              }));
    // Comparing the split list cannot show whether the last statement is closed by a separator, so
    // the end of the raw text is checked as well.
    EXPECT_TRUE(s.endsWith("ORDEM); " + SEP));
}

TEST_F(FactoryTexto, RequiredColumns)
{
    TPedidoCTR p;
    p.ID_PEDIDO = 1;
    // Being named in this list is what marks a column as missing, not an empty value: further down
    // PRODUTO holds "P2" and is still reported.
    p.LISTA_NAO_NULOS << "CLIENTE" << "DATA" << "STATUS";  // DATA is nullable: not missing
    EXPECT_FALSE(TFactorySQL::ValidaCamposObrigatorios(p));
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_EQ(Mensagens()[0].numero, 16);
    // The user sees the column titles, not the column names. This direct check uses message 16 and
    // names the table; insert and update use message 11 without it.
    EXPECT_EQ(Mensagens()[0].texto, QString::fromUtf8("Campo(s) de preenchimento obrigatório: (T_PEDIDO)\r\nCliente, Situação"));
    EXPECT_EQ(Mensagens()[0].flags, MSG_INFORMACAO);

    TApresentadorGravador::Global().Limpa();
    QString s;
    EXPECT_FALSE(TFactorySQL::GeraScriptInsert(p, s));
    EXPECT_FALSE(TFactorySQL::GeraScriptAtualizar(p, s, nullptr));
    EXPECT_EQ(TFactorySQL::RetornaScript(), "");
    EXPECT_EQ(s, "");
    // One message from each of the two refused calls; neither leaves a statement in the buffer.
    ASSERT_EQ(Mensagens().size(), 2);
    for (const auto& m : Mensagens()) {
        EXPECT_EQ(m.numero, 11);
        EXPECT_EQ(m.texto, QString::fromUtf8("Campo(s) de preenchimento obrigatório:\r\nCliente, Situação"));
    }

    // A detail that misses a column ends the insert; the master stays.
    TApresentadorGravador::Global().Limpa();
    auto pedido = PedidoComDoisNiveis();
    // Marks the second item only, so the insert gets through the order and item 10 before it
    // stops.
    pedido->ITENS[1]->LISTA_NAO_NULOS << "PRODUTO";
    EXPECT_FALSE(TFactorySQL::GeraScriptInsert(*pedido, s));
    EXPECT_EQ(s, "");
    // On failure the out text is empty but the buffer is not rolled back. Whoever goes on after
    // false has to clear it, or these two statements stay in the script.
    EXPECT_EQ(SeparaScript(TFactorySQL::RetornaScript()).size(), 2);  // master and first item
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_EQ(Mensagens()[0].texto, QString::fromUtf8("Campo(s) de preenchimento obrigatório:\r\nProduto"));
}

TEST_F(FactoryTexto, SeparatorInsideValuesNeverSplitsAStatement)
{
    // The literal is cut between "|#|" and "@" and joined with ||, so the database gets the value
    // back whole while the script text never holds the full separator. Two separators in one value
    // give two cuts and three literals.
    const struct {
        QString valor, literal;
    } casos[] = {
        {"a |#|@|*| b", "'a |#|' || '@|*| b'"},
        {" |#|@|*| |#|@|*|", "' |#|' || '@|*| |#|' || '@|*|'"},
        {"d' |#|@|*|", "'d'' |#|' || '@|*|'"},
        {"|#|@|*|", "'|#|@|*|'"},  // without its blank it is no separator
    };
    for (const auto& k : casos) {
        EXPECT_EQ(TFactorySQL::QuotedStr(k.valor), k.literal);
        TFactorySQL::InicializaScript();
        TValoresCTR v;
        v.ID = 1;
        v.LIVRE = k.valor;
        QString s;
        ASSERT_TRUE(TFactorySQL::GeraScriptInsert(v, s));
        ASSERT_TRUE(TFactorySQL::GeraScriptAtualizar(v, s, nullptr));
        // Both calls add to the same buffer and s holds all of it, hence exactly two: one INSERT
        // and one UPDATE. A separator left whole inside a value would raise the count.
        EXPECT_EQ(SeparaScript(s).size(), 2) << s.toStdString();
    }
}

TEST_F(FactoryTexto, SelectOfALoad)
{
    // Stays empty: the select takes its table, columns and key name from the class, and the key
    // value comes from the codigo argument.
    TCidadeCTR c;
    const struct {
        // An empty codigo is searched as '0'. A condicao takes the place of the key test, while a
        // status is still added with AND. The juncao starts with the table's alias, which is then
        // put before the selected columns but not before the key in WHERE.
        const char *codigo, *status, *lista, *condicao, *juncao, *esperado;
    } casos[] = {
        {"", "", "", "", "", "SELECT CODCIDADE,CIDADE,ESTADO,STATUS FROM CIDADE WHERE CODCIDADE = '0'"},
        {"12", "A", "", "", "", "SELECT CODCIDADE,CIDADE,ESTADO,STATUS FROM CIDADE WHERE CODCIDADE = '12' AND STATUS = 'A'"},
        {"12", "A", "", "ESTADO = 'MS'", "",
         "SELECT CODCIDADE,CIDADE,ESTADO,STATUS FROM CIDADE WHERE ESTADO = 'MS' AND STATUS = 'A'"},
        {"1'2", "", "CIDADE", "", "", "SELECT CIDADE FROM CIDADE WHERE CODCIDADE = '1''2'"},
        {"12", "", "", "", " C JOIN ESTADO E ON (E.UF = C.ESTADO)",
         "SELECT C.CODCIDADE,C.CIDADE,C.ESTADO,C.STATUS FROM CIDADE C JOIN ESTADO E ON (E.UF = C.ESTADO) WHERE "
         "CODCIDADE = '12'"},
    };
    for (const auto& k : casos)
        EXPECT_EQ(TFactorySQL::MontaSelectConsulta(c, k.codigo, k.status, k.lista, k.condicao, k.juncao), k.esperado);

    // The field list is searched by containment: NOMEPAI brings NOME too.
    TNascimentoCTR n;
    EXPECT_EQ(TFactorySQL::MontaSelectConsulta(n, "3", "", "NOMEPAI", "", ""),
              "SELECT NOME,NOMEPAI FROM NASCIMENTO WHERE CODNASCIMENTO = '3'");
}

TEST_F(FactoryTexto, ClassifierWordsAgainstFirebirdMessages)
{
    const struct {
        const char* mensagem;
        // The classes follow words in the message, not error codes. Firebird's "PRIMARY or UNIQUE
        // KEY" text therefore counts as uk, and pk is left for "Key violation.".
        bool pk, fk, uk, ck, nw;
        // Message 2 covers the four constraint classes, 3 the network, and 10 whatever matches
        // none of them.
        int numero;
    } casos[] = {
        {"violation of PRIMARY or UNIQUE KEY constraint \"PK_T\" on table \"T\"", false, false, true, false, false, 2},
        {"violation of FOREIGN KEY constraint \"FK_T\" on table \"T\"", false, true, false, false, false, 2},
        {"attempt to store duplicate value (visible to active transactions) in unique index \"UQ_T\"", false, false, true,
         false, false, 2},
        {"Operation violates CHECK constraint CK_T on view or table T", false, false, false, true, false, 2},
        {"Unable to complete network request to host \"srv\".", false, false, false, false, true, 3},
        {"Key violation.", true, false, false, false, false, 2},
        {"validation error for column \"T\".\"C\", value \"*** null ***\"", false, false, false, false, false, 10},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.mensagem);
        const EDBException e(k.mensagem);
        EXPECT_EQ(EDBException::isPK(e), k.pk);
        EXPECT_EQ(EDBException::isFK(e), k.fk);
        EXPECT_EQ(EDBException::isUK(e), k.uk);
        EXPECT_EQ(EDBException::isCK(e), k.ck);
        EXPECT_EQ(EDBException::isNW(e), k.nw);
        // Cleared for each row, or the count of one message would fail from the second row on.
        TApresentadorGravador::Global().Limpa();
        EDBException::TrataErroBanco(e);
        ASSERT_EQ(Mensagens().size(), 1);
        EXPECT_EQ(Mensagens()[0].numero, k.numero);
        EXPECT_EQ(Mensagens()[0].flags, MSG_ERRO);
        EXPECT_TRUE(Mensagens()[0].texto.endsWith(QString::fromUtf8("Mensagem recebida:\r\n") + k.mensagem));
    }
    TApresentadorGravador::Global().Limpa();
    // An EFirebird can be passed as it is, without being wrapped in an EDBException first.
    EDBException::TrataErroBanco(EFirebird("violation of FOREIGN KEY constraint \"FK\""));
    EXPECT_EQ(Mensagens().value(0).texto,
              "Erro de Banco de Dados. Mensagem recebida:\r\nviolation of FOREIGN KEY constraint \"FK\"");
}

}  // namespace
