// A master with two levels of details saved, loaded, changed and deleted
// through TModel and the SQL factory on a real embedded database.
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/data/DataSetMemoria.h"
#include "core/data/FactorySQL.h"
#include "core/data/Firebird.h"
#include "core/base/ScriptSql.h"
#include "tests/core/data/ModelosTeste.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// A class that is only read: it answers no hook.
class TSomenteLeituraCTR : public TModel {
    MAPEAMENTO(TSomenteLeituraCTR, "T_PEDIDO");
    CAMPO(int, ID_PEDIDO, {.Titulo = "Pedido", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 60, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
};

// Holds an image column, for the tests of copying, comparing and loading pictures.
class TFotoCTR : public TModeloTeste {
    MAPEAMENTO(TFotoCTR, "T_FOTO");
    CAMPO(int, ID, {.Titulo = "Id", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 60, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    CAMPO(QImage, FOTO, {.Titulo = "Foto", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftTypedBinary});
};

// The generator it names does exist in the test database. The test makes it unreadable by taking
// the database address away while the save runs.
class TGeradorAusenteCTR : public TModeloTeste {
    MAPEAMENTO(TGeradorAusenteCTR, "T_PEDIDO");
    CAMPO(int, ID_PEDIDO, {.Titulo = "Pedido", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 60, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    GENERATOR(ID_PEDIDO, "GEN_T_PEDIDO");
    CAMPO(QString, CLIENTE, {.Titulo = "Cliente", .Tamanho = 60, .PodeSerNulo = false, .TamanhoColunaGrid = 300});
    void DefineGeneratorFinal() override
    {
        // A key that is already set is kept. When the generator cannot be read, RetornaGenerator
        // gives 0, so the key stays at 0 and the save must be refused.
        if (ID_PEDIDO <= 0)
            ID_PEDIDO = RetornaGenerator(*this, 1);
    }
};

// Gives each test the order tables and a registered server module. The script, the hook log, the
// recorded messages and the module pointer are shared by the whole process, so SetUp resets them
// and no test sees what an earlier one left.
class ModelBanco : public TTesteComBanco {
protected:
    void SetUp() override
    {
        TTesteComBanco::SetUp();
        auto con = NovaConexao();
        // The order matters: T_ITEM refers to T_PEDIDO and T_SUBITEM to T_ITEM, so each table
        // comes after the one it needs. The order generator is set to 100, which makes 101 the
        // first key the tests receive.
        for (const char* ddl : {
                 "CREATE TABLE T_PEDIDO (ID_PEDIDO INTEGER NOT NULL PRIMARY KEY, CLIENTE VARCHAR(60) NOT NULL, "
                 "DATA DATE, HORA TIME, TOTAL NUMERIC(15,2), OBS BLOB SUB_TYPE TEXT, STATUS CHAR(1))",
                 "CREATE TABLE T_ITEM (ID_ITEM INTEGER NOT NULL PRIMARY KEY, ID_PEDIDO INTEGER NOT NULL "
                 "REFERENCES T_PEDIDO, PRODUTO VARCHAR(40) NOT NULL, PRECO NUMERIC(15,2))",
                 "CREATE TABLE T_SUBITEM (ID_ITEM INTEGER NOT NULL REFERENCES T_ITEM, ORDEM INTEGER NOT NULL, "
                 "TEXTO VARCHAR(20), PRIMARY KEY (ID_ITEM, ORDEM))",
                 "CREATE TABLE T_FOTO (ID INTEGER NOT NULL PRIMARY KEY, FOTO BLOB SUB_TYPE BINARY)",
                 "CREATE GENERATOR GEN_T_PEDIDO", "CREATE GENERATOR GEN_T_ITEM", "SET GENERATOR GEN_T_PEDIDO TO 100"})
            con->Executa(ddl);
        con->Fecha();
        // The module is built once the tables exist and the connection that made them is closed.
        // If it could not connect, the assertion stops SetUp before the module is registered.
        m_Servidor = std::make_unique<TDMServer>();
        ASSERT_TRUE(m_Servidor->SQLConnectionServer().Conectado());
        DefineDMServer(m_Servidor.get());
        TFactorySQL::InicializaScript();
        ChamadasHooks().clear();
        Gravador().Limpa();
    }
    void TearDown() override
    {
        TFactorySQL::InicializaScript();
        // The registered pointer is cleared before the module it points to is destroyed. The base
        // class comes last, when the module's connection is already gone.
        DefineDMServer(nullptr);
        m_Servidor.reset();
        TTesteComBanco::TearDown();
    }
    static TApresentadorGravador& Gravador() { return TApresentadorGravador::Global(); }
    // The text goes straight after FROM, so callers may add a condition: "T_ITEM WHERE ID_PEDIDO =
    // 101" counts the items of one order.
    int Conta(const QString& p_Tabela) { return Escalar("SELECT COUNT(*) FROM " + p_Tabela).toInt(); }

    // A new order of two items with two sub-items each; keys from the generators.
    static std::unique_ptr<TPedidoCTR> NovoPedido()
    {
        auto p = std::make_unique<TPedidoCTR>();
        // The apostrophe has to be escaped in the SQL text and the accents have to survive the
        // character set. The line break and the odd signs in OBS test the same round trip for a
        // text blob.
        p->CLIENTE = QString::fromUtf8("JOÃO D'ÁVILA");
        p->DATA = TDateTime::DeData(QDate(2015, 3, 5));
        p->HORA = TDateTime::DeHora(QTime(14, 30));
        p->TOTAL = Currency::DeBruto(12345600);  // 1234,56
        p->OBS = "linha 1\r\nlinha |#|@|*| 2";
        p->STATUS = "A";
        // Gives items priced 10 and 20, with sub-items from "SUB 1.1" to "SUB 2.2". The keys are
        // left unset, because they are filled in when the order is saved.
        for (int i = 1; i <= 2; ++i) {
            auto item = std::make_unique<TItemCTR>();
            item->PRODUTO = QString("PRODUTO %1").arg(i);
            item->PRECO = Currency::DeInteiro(10 * i);
            for (int o = 1; o <= 2; ++o) {
                auto sub = std::make_unique<TSubItemCTR>();
                sub->ORDEM = o;
                sub->TEXTO = QString("SUB %1.%2").arg(i).arg(o);
                item->SUBITENS.push_back(std::move(sub));
            }
            p->ITENS.push_back(std::move(item));
        }
        // Comes after the columns are filled. A test that changes them later calls it again before
        // it saves.
        p->PreencheListas();
        return p;
    }

    // Owns the module, while DefineDMServer is handed only a raw pointer to it.
    std::unique_ptr<TDMServer> m_Servidor;
};

TEST_F(ModelBanco, MasterWithDetailsInsertedLoadedUpdatedAndDeleted)
{
    // Insert: keys from the generators, the master's key in every detail.
    auto pedido = NovoPedido();
    // With the last argument true the statements are run at once, and the script is empty
    // afterwards. With false they stay in the script until GravaScriptNoBanco is called.
    ASSERT_TRUE(TModel::InsertDireto(*pedido, true, true));
    EXPECT_EQ(TFactorySQL::RetornaScript(), "");
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
    // The generator stood at 100, so the first order gets 101. The key is written back into the
    // object, and the details carry it as well.
    EXPECT_EQ(pedido->ID_PEDIDO, 101);
    EXPECT_GT(pedido->ITENS[0]->ID_ITEM, 0);
    EXPECT_NE(pedido->ITENS[0]->ID_ITEM, pedido->ITENS[1]->ID_ITEM);
    EXPECT_EQ(Conta("T_PEDIDO"), 1);
    EXPECT_EQ(Conta("T_ITEM WHERE ID_PEDIDO = 101"), 2);
    EXPECT_EQ(Conta(QString("T_SUBITEM WHERE ID_ITEM = %1").arg(pedido->ITENS[1]->ID_ITEM)), 2);

    // Load: every column back as it was written.
    TPedidoCTR lido;
    bool achou = false;
    // On success the return value is the very object passed in. Whether a row was found is told
    // only by the flag.
    ASSERT_EQ(TModel::Consultar(lido, "101", "", "", "", "", &achou), &lido);
    EXPECT_TRUE(achou);
    EXPECT_EQ(lido.CLIENTE, pedido->CLIENTE);
    EXPECT_EQ(lido.DATA, pedido->DATA);
    EXPECT_EQ(lido.HORA, pedido->HORA);
    EXPECT_FALSE(lido.HORA_IS_NULL);
    EXPECT_EQ(lido.TOTAL, pedido->TOTAL);
    EXPECT_EQ(lido.OBS, pedido->OBS);
    // The objects count as equal although lido has no items loaded: details take no part in the
    // comparison.
    EXPECT_TRUE(TModel::ObjetosIguais(*pedido, lido));
    EXPECT_TRUE(lido.ITENS.empty());  // details are the class's own business

    // Update with a copy: only the changed column (and the time) is written,
    // so a change made meanwhile by another workstation stays.
    std::unique_ptr<TPedidoCTR> copia;
    // The copy is the state before the edits, and the update compares against it to find what
    // changed. The caller owns it, and the object is also told of it through a hook.
    TModel::CopyObject(lido, copia);
    EXPECT_EQ(lido.copiaRecebida, copia.get());
    // Another connection changes TOTAL while lido still holds 1234,56. If the update wrote every
    // column, this 99 would be lost, and the check further down would see it.
    NovaConexao()->Executa("UPDATE T_PEDIDO SET TOTAL = 99 WHERE ID_PEDIDO = 101");
    lido.CLIENTE = "MARIA";
    lido.PreencheListas();
    auto item = std::make_unique<TItemCTR>();
    item->ID_ITEM = pedido->ITENS[0]->ID_ITEM;  // existing row: updated
    item->ID_PEDIDO = 101;
    item->PRODUTO = "TROCADO";
    lido.ITENS.push_back(std::move(item));
    auto novo = std::make_unique<TItemCTR>();
    // The key is drawn by hand before the save. A key above zero is therefore no sign that the row
    // exists, and this item must still end up as an INSERT.
    novo->ID_ITEM = TModel::RetornaGenerator(*novo, 1);  // new row: inserted
    novo->ID_PEDIDO = 101;
    novo->PRODUTO = "NOVO";
    lido.ITENS.push_back(std::move(novo));
    // The statements are left in the script so that their text can be checked before they run.
    ASSERT_TRUE(TModel::UpdateDireto(lido, true, false, copia.get()));
    const QStringList comandos = SeparaScript(TFactorySQL::RetornaScript());
    // One statement for the order and one for each of the two items in the list.
    ASSERT_EQ(comandos.size(), 3);
    // CLIENTE is there because it differs from the copy; HORA is written even though it did not
    // change. TOTAL is absent, which is what protects the other workstation's value.
    EXPECT_EQ(comandos[0], "UPDATE T_PEDIDO SET CLIENTE = 'MARIA',HORA = '14:30:00' WHERE ID_PEDIDO = '101'; ");
    ASSERT_TRUE(TModel::GravaScriptNoBanco());
    EXPECT_EQ(TFactorySQL::RetornaScript(), "");
    EXPECT_EQ(Escalar("SELECT CLIENTE FROM T_PEDIDO").toString(), "MARIA");
    EXPECT_EQ(Escalar("SELECT TOTAL FROM T_PEDIDO").toDouble(), 99.0);
    EXPECT_EQ(Escalar(QString("SELECT PRODUTO FROM T_ITEM WHERE ID_ITEM = %1").arg(pedido->ITENS[0]->ID_ITEM)).toString(),
              "TROCADO");
    // The changed item, the new one and the second original item. That last one was not in lido's
    // list, so leaving an item out of the list does not delete its row.
    EXPECT_EQ(Conta("T_ITEM"), 3);

    // Delete: the details by the caller's filters, then the master by its key.
    TModel::InicializaScript();
    TSubItemCTR sub;
    TItemCTR itens;
    // The objects are blank and serve only to name the table; the filter chooses the rows.
    // Sub-items go first, then items, then the order, because the foreign keys would reject any
    // other sequence.
    ASSERT_TRUE(TModel::Excluir(sub, false, nullptr,
                                "ID_ITEM IN (SELECT ID_ITEM FROM T_ITEM WHERE ID_PEDIDO = " +
                                    QString::number(lido.ID_PEDIDO) + ")"));
    ASSERT_TRUE(TModel::Excluir(itens, false, nullptr, "ID_PEDIDO = " + QString::number(lido.ID_PEDIDO)));
    ASSERT_TRUE(TModel::Excluir(lido));
    EXPECT_TRUE(SeparaScript(TModel::RetornaScript()).last().startsWith("DELETE FROM T_PEDIDO WHERE ID_PEDIDO = '101'; "));
    ASSERT_TRUE(TModel::GravaScriptNoBanco());
    // The three counts are added up, so a single row left in any of the tables fails the test.
    EXPECT_EQ(Conta("T_PEDIDO") + Conta("T_ITEM") + Conta("T_SUBITEM"), 0);
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

TEST_F(ModelBanco, LoadTellsNotFoundFromAFailureAndMarksEmptyTimes)
{
    auto pedido = NovoPedido();
    // HORA still holds 14:30, but the flag wins and the time is stored as null. The load below
    // must raise the flag again.
    pedido->HORA_IS_NULL = true;
    pedido->DATA = TDateTime();
    pedido->PreencheListas();
    ASSERT_TRUE(TModel::InsertDireto(*pedido, true, true));

    TPedidoCTR lido;
    // A time is set beforehand to show that loading a null clears the old value and does not
    // merely leave it alone.
    lido.HORA = TDateTime::DeHora(QTime(9, 0));
    bool achou = false;
    // The third argument restricts the search by status: "A" finds the order, and "I" does not.
    ASSERT_TRUE(TModel::Consultar(lido, QString::number(pedido->ID_PEDIDO), "A", "", "", "", &achou));
    EXPECT_TRUE(achou);
    EXPECT_TRUE(lido.HORA_IS_NULL);
    EXPECT_EQ(lido.HORA, TDateTime());
    EXPECT_EQ(lido.DATA, TDateTime());

    // Not found (other status, other key): the object unchanged, no message.
    TPedidoCTR outro;
    outro.CLIENTE = "INTACTO";
    // Not found still returns the object, so a caller that tests only the pointer would take it
    // for a success. The flag has to be checked too.
    EXPECT_EQ(TModel::Consultar(outro, QString::number(pedido->ID_PEDIDO), "I", "", "", "", &achou), &outro);
    EXPECT_FALSE(achou);
    EXPECT_EQ(TModel::Consultar(outro, "", "", "", "", "", &achou), &outro);  // key '0'
    EXPECT_FALSE(achou);
    EXPECT_EQ(outro.CLIENTE, "INTACTO");
    EXPECT_TRUE(Gravador().mensagens.isEmpty());

    // Only the listed columns are read.
    TPedidoCTR parcial;
    // The fourth argument lists the columns to read and the fifth is a free condition used in
    // place of the key. TOTAL was not asked for, so it keeps its initial value.
    ASSERT_TRUE(TModel::Consultar(parcial, "", "", "CLIENTE", "ID_PEDIDO = " + QString::number(pedido->ID_PEDIDO)));
    EXPECT_EQ(parcial.CLIENTE, pedido->CLIENTE);
    EXPECT_EQ(parcial.TOTAL, Currency());

    // A failure on both tries (a table that does not exist): nullptr.
    TCidadeCTR cidade;
    // SetUp makes no table for this class, so both tries fail. The nullptr tells a failure from a
    // row that was not found, and there is one message for each try.
    EXPECT_EQ(TModel::Consultar(cidade, "1", "", "", "", "", &achou), nullptr);
    EXPECT_FALSE(achou);
    ASSERT_EQ(Gravador().mensagens.size(), 2);
    EXPECT_TRUE(Gravador().mensagens[0].texto.startsWith("Erro ocorrido:\r\n"));
}

TEST_F(ModelBanco, ConsultarTriesOnceMoreAfterALostConnection)
{
    auto pedido = NovoPedido();
    ASSERT_TRUE(TModel::InsertDireto(*pedido, true, true));

    // Another attachment ends the server module's one, as a dropped link would.
    auto outra = NovaConexao();
    // Deletes every user attachment except the one that runs the statement. The server module's
    // connection is cut without the module being told.
    outra->Executa("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
                   "AND MON$SYSTEM_FLAG = 0");

    TPedidoCTR lido;
    bool achou = false;
    // The first try meets the dead connection and shows its error; the second works on a new one
    // and loads the order.
    EXPECT_EQ(TModel::Consultar(lido, QString::number(pedido->ID_PEDIDO), "", "", "", "", &achou), &lido);
    EXPECT_TRUE(achou);
    EXPECT_EQ(lido.CLIENTE, pedido->CLIENTE);
    // Exactly one message: the failed first try is reported, and the second adds nothing. Two
    // messages would mean that the retry had failed as well.
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].flags, MSG_ERRO);
    EXPECT_TRUE(Gravador().mensagens[0].texto.startsWith("Erro ocorrido:\r\n")) << Gravador().mensagens[0].texto.toStdString();
    EXPECT_TRUE(Gravador().mensagens[0].texto.contains("connection shutdown"));
}

TEST_F(ModelBanco, FailedSavesAreClassifiedRolledBackAndEmptyTheScript)
{
    auto pedido = NovoPedido();
    ASSERT_TRUE(TModel::InsertDireto(*pedido, true, true));

    // The same key again: Firebird's primary-key message, nothing of the
    // script stays (the first statement would have succeeded).
    TModel::InicializaScript();
    TModel::AdicionaScript("UPDATE T_PEDIDO SET STATUS = 'I'");
    auto repetido = NovoPedido();
    // Reuses the key of the saved order to force the violation. The items are removed so that the
    // order's own INSERT is the statement that fails.
    repetido->ID_PEDIDO = pedido->ID_PEDIDO;
    repetido->ITENS.clear();
    // Inserir only appends to the script, so it succeeds even with a duplicate key. The database
    // finds the conflict when the script runs.
    ASSERT_TRUE(TModel::Inserir(*repetido));
    EXPECT_FALSE(TModel::GravaScriptNoBanco());
    EXPECT_EQ(TModel::RetornaScript(), "");
    // Still 'A': the valid UPDATE ahead of the failing INSERT was rolled back with it, since the
    // script is saved as a whole or not at all.
    EXPECT_EQ(Escalar("SELECT STATUS FROM T_PEDIDO").toString(), "A");
    // One message, without the script.
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].numero, 2);
    EXPECT_TRUE(Gravador().mensagens[0].texto.startsWith(
        "Erro de Banco de Dados. Mensagem recebida:\r\nviolation of PRIMARY or UNIQUE KEY constraint"))
        << Gravador().mensagens[0].texto.toStdString();
    EXPECT_FALSE(Gravador().mensagens[0].texto.contains("INSERT INTO"));

    // A detail of a master that does not exist: the foreign-key message.
    Gravador().Limpa();
    TItemCTR orfao;
    // No order has this number, so the database refuses the item when the script runs. Building
    // the statement raises no objection.
    orfao.ID_PEDIDO = 7777;
    orfao.PRODUTO = "X";
    ASSERT_TRUE(TModel::InsertDireto(orfao, true, false));
    EXPECT_FALSE(TModel::GravaScriptNoBanco());
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].numero, 2);
    EXPECT_TRUE(Gravador().mensagens[0].texto.contains("violation of FOREIGN KEY constraint"));

    // A value that the script's text does not fit: message 10.
    Gravador().Limpa();
    TModel::AdicionaScript("UPDATE T_PEDIDO SET CLIENTE = NULL");
    EXPECT_FALSE(TModel::GravaScriptNoBanco());
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].numero, 10);
    // The database reports the column, and the user is shown its title, "Cliente".
    EXPECT_EQ(Gravador().mensagens[0].texto,
              QStringLiteral("O campo \"Cliente\" é obrigatório e não foi informado. Nada foi gravado."));

    // A prepared statement that fails: the executor carries no database
    // message, so the answer is shown as message 53.
    Gravador().Limpa();
    TComandoFirebird cmd(m_Servidor->SQLConnectionServer(), "INSERT INTO T_FOTO (ID, FOTO) VALUES (?, ?)");
    // The null goes into the key column, which is NOT NULL, so the prepared statement is certain
    // to fail when it runs.
    cmd.DefineParametros({QVariant(), QByteArray("x")});
    TModel::AdicionaScript("UPDATE T_PEDIDO SET STATUS = 'I'");
    // Prepared commands are saved together with the script. When this one fails, the status change
    // in the script is undone too, as the last check of the test shows.
    EXPECT_FALSE(TModel::GravaScriptNoBanco({&cmd}));
    EXPECT_EQ(TModel::RetornaScript(), "");
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].numero, 53);
    EXPECT_TRUE(Gravador().mensagens[0].texto.startsWith("Erro ao processar SQLDataSet: INSERT INTO T_FOTO"));
    EXPECT_EQ(Escalar("SELECT STATUS FROM T_PEDIDO").toString(), "A");
}

TEST_F(ModelBanco, ScriptExecutionWithoutStatementsOrWithoutServer)
{
    DefineDMServer(nullptr);
    // An empty script counts as saved, even with no module registered.
    EXPECT_TRUE(TModel::GravaScriptNoBanco());  // nothing to run: no server call
    EXPECT_TRUE(Gravador().mensagens.isEmpty());

    TModel::AdicionaScript("UPDATE T_PEDIDO SET STATUS = 'I'");
    // With a statement waiting and no module to run it, the save fails with message 10. The script
    // is emptied all the same, so the statement cannot slip into a later save.
    EXPECT_FALSE(TModel::GravaScriptNoBanco());
    EXPECT_EQ(TModel::RetornaScript(), "");
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].numero, 10);
    // The module is put back because the rest of the test, and Conta's results, depend on saves
    // that reach the database.
    DefineDMServer(m_Servidor.get());

    // InsertDireto without recording leaves the statements for the caller.
    auto pedido = NovoPedido();
    ASSERT_TRUE(TModel::InsertDireto(*pedido, true, false));
    // One order, two items and four sub-items make seven statements, and none has been run yet.
    EXPECT_EQ(SeparaScript(TModel::RetornaScript()).size(), 7);
    EXPECT_EQ(Conta("T_PEDIDO"), 0);
    // Starting the script again drops them.
    auto outro = NovoPedido();
    ASSERT_TRUE(TModel::InsertDireto(*outro, true, true));
    // One order and not two: the seven waiting statements of the first order were dropped, not
    // saved along with the second.
    EXPECT_EQ(Conta("T_PEDIDO"), 1);
    EXPECT_EQ(Conta("T_ITEM"), 2);
}

TEST_F(ModelBanco, HooksInTheirOrder)
{
    auto pedido = NovoPedido();
    // Cut down to one item with one sub-item, so that the expected list has one entry for each
    // hook and level.
    pedido->ITENS.pop_back();
    pedido->ITENS[0]->SUBITENS.pop_back();
    ASSERT_TRUE(TModel::Inserir(*pedido));
    EXPECT_EQ(ChamadasHooks(), (QStringList{
                                   "PodeGravar T_PEDIDO I",
                                   "PodeGravar T_ITEM I",
                                   "PodeGravar T_SUBITEM I",
                                   "ValidaRegrasNivelSeguranca T_PEDIDO I",
                                   "ValidaRegrasNivelSeguranca T_ITEM I",
                                   "DefineGeneratorFinal T_PEDIDO",
                                   "DefineGeneratorFinal T_ITEM",
                               }));

    ChamadasHooks().clear();
    // Without a copy to compare with, the update still asks permission at all three levels. The
    // security rules are asked only for the order, and no key is drawn.
    ASSERT_TRUE(TModel::Atualizar(*pedido, nullptr));
    EXPECT_EQ(ChamadasHooks(), (QStringList{"PodeGravar T_PEDIDO A", "PodeGravar T_ITEM A", "PodeGravar T_SUBITEM A",
                                            "ValidaRegrasNivelSeguranca T_PEDIDO A"}));

    ChamadasHooks().clear();
    // A deletion asks only the object it is given. Removing the details is left to the caller, who
    // has to ask for them separately.
    ASSERT_TRUE(TModel::Excluir(*pedido));
    EXPECT_EQ(ChamadasHooks(), QStringList{"PodeGravar T_PEDIDO E"});

    // The JSON path checks and writes nothing.
    TModel::InicializaScript();
    ChamadasHooks().clear();
    EXPECT_TRUE(TModel::Inserir(*pedido, true));
    EXPECT_TRUE(TModel::Excluir(*pedido, true));
    EXPECT_EQ(TModel::RetornaScript(), "");
    EXPECT_FALSE(ChamadasHooks().contains("DefineGeneratorFinal T_PEDIDO"));

    // A refusal ends the save before anything is appended.
    pedido->ITENS[0]->SUBITENS[0]->podeGravar = false;
    // The refusal comes from the deepest level, yet it stops the whole order.
    EXPECT_FALSE(TModel::Inserir(*pedido));
    pedido->ITENS[0]->SUBITENS[0]->podeGravar = true;
    // A name in this list is enough to refuse the save, even though PRODUTO holds text here. The
    // message gives the table and the field's title, not the column name.
    pedido->ITENS[0]->LISTA_NAO_NULOS << "PRODUTO";
    Gravador().Limpa();
    EXPECT_FALSE(TModel::Inserir(*pedido));
    EXPECT_EQ(TModel::RetornaScript(), "");
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].numero, 16);
    EXPECT_EQ(Gravador().mensagens[0].texto, QString::fromUtf8("Campo(s) de preenchimento obrigatório: (T_ITEM)\r\nProduto"));

    // A class that answers no hook cannot be saved.
    TSomenteLeituraCTR leitura;
    // Saving or copying such a class is a programming mistake, so it ends in an exception and not
    // in a false result with a message.
    EXPECT_THROW(TModel::Inserir(leitura), std::logic_error);
    std::unique_ptr<TSomenteLeituraCTR> copia;
    EXPECT_THROW(TModel::CopyObject(leitura, copia), std::logic_error);
}

TEST_F(ModelBanco, GeneratorsAndTheRefusalOfAKeyZero)
{
    TPedidoCTR p;
    {
        // Through the client data module's wrapper when there is one.
        TDMClient cliente;
        // The wrapper is a local of this block, so it is unregistered before the block ends and
        // the pointer never outlives it.
        DefineDMClient(&cliente);
        // A step of 0 reads the generator without moving it; a step of 1 advances it and returns
        // the new number. After the block the count goes on from 101, so both paths use the same
        // generator.
        EXPECT_EQ(TModel::RetornaGenerator(p, 0), 100);  // current value
        EXPECT_EQ(TModel::RetornaGenerator(p, 1), 101);
        DefineDMClient(nullptr);
    }
    EXPECT_EQ(TModel::RetornaGenerator(p, 0), 101);
    EXPECT_EQ(TModel::RetornaGenerator(p, 1), 102);

    TSubItemCTR semGerador;
    // A class without a generator gets 0 and a dialog box. The box is recorded in caixas, apart
    // from the numbered messages.
    EXPECT_EQ(TModel::RetornaGenerator(semGerador, 1), 0);
    ASSERT_EQ(Gravador().caixas.size(), 1);
    EXPECT_EQ(Gravador().caixas[0].texto, "Generator inexistente: ");

    // A generator that cannot be read leaves the key at 0: no save.
    Gravador().Limpa();
    // The address is kept, removed only around the insert and then put back, because it is global
    // and the count at the end of the test needs the database.
    const QString endereco = TFirebird::EnderecoBanco();
    TFirebird::DefineEnderecoBanco(QString());
    TGeradorAusenteCTR g;
    g.CLIENTE = "X";
    EXPECT_FALSE(TModel::InsertDireto(g, true, false));
    TFirebird::DefineEnderecoBanco(endereco);
    EXPECT_EQ(g.ID_PEDIDO, 0);
    // Nothing was appended: the key of 0 is caught before any statement is built, and the message
    // names the table and column at fault.
    EXPECT_EQ(TModel::RetornaScript(), "");
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_TRUE(Gravador().mensagens[0].texto.contains("T_PEDIDO.ID_PEDIDO")) << Gravador().mensagens[0].texto.toStdString();
    EXPECT_EQ(Conta("T_PEDIDO"), 0);
}

TEST_F(ModelBanco, CopyAndCompare)
{
    auto pedido = NovoPedido();
    // The order is never saved in this test, so the key is set by hand.
    pedido->ID_PEDIDO = 5;
    std::unique_ptr<TPedidoCTR> copia;
    TModel::CopyObject(*pedido, copia);
    EXPECT_TRUE(TModel::ObjetosIguais(*pedido, *copia));
    // Only the mapped columns are copied. The items and the list of nulls start empty in the copy.
    EXPECT_TRUE(copia->ITENS.empty());
    EXPECT_TRUE(copia->LISTA_NULOS.isEmpty());
    EXPECT_EQ(pedido->copiaRecebida, copia.get());
    // Empties one column at a time, covering text, date, time, amount and blob. A new copy on each
    // pass keeps the difference to that single column, so a comparison that skipped it would be
    // caught.
    for (const char* coluna : {"CLIENTE", "DATA", "HORA", "TOTAL", "OBS"}) {
        std::unique_ptr<TPedidoCTR> outra;
        TModel::CopyObject(*pedido, outra);
        outra->DefineValor(coluna, QVariant());
        EXPECT_FALSE(TModel::ObjetosIguais(*pedido, *outra)) << coluna;
    }

    // Images are not copied, and they count in the comparison.
    TFotoCTR foto;
    foto.FOTO = QImage(2, 2, QImage::Format_RGB32);
    foto.FOTO.fill(Qt::red);
    std::unique_ptr<TFotoCTR> copiaFoto;
    TModel::CopyObject(foto, copiaFoto);
    // A copy of an object with a picture is therefore never equal to its original.
    EXPECT_TRUE(copiaFoto->FOTO.isNull());
    EXPECT_FALSE(TModel::ObjetosIguais(foto, *copiaFoto));
}

TEST_F(ModelBanco, ImageColumnsAreLoadedThroughTheTemporaryFile)
{
    QImage imagem(3, 2, QImage::Format_RGB32);
    imagem.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    ASSERT_TRUE(imagem.save(&buf, "PNG"));
    auto con = NovaConexao();
    TComandoFirebird cmd(*con, "INSERT INTO T_FOTO (ID, FOTO) VALUES (1, ?)");
    // The picture goes in as a parameter, since its raw bytes cannot be written into the SQL text
    // as they are.
    cmd.DefineParametros({bytes});
    cmd.Executa();
    cmd.Fecha();
    con->Executa("INSERT INTO T_FOTO (ID, FOTO) VALUES (2, NULL)");

    TFotoCTR f;
    ASSERT_TRUE(TModel::Consultar(f, "1"));
    EXPECT_EQ(f.FOTO.size(), QSize(3, 2));
    // The loaded bytes pass through a file with a fixed name, and it is still there after the
    // load.
    EXPECT_TRUE(QFile::exists(Pasta() + "ImgTemp.jpg"));
    TFotoCTR vazia;
    ASSERT_TRUE(TModel::Consultar(vazia, "2"));
    // The file left by the first picture still exists at this point, so a null column must give a
    // null image and not that older one.
    EXPECT_TRUE(vazia.FOTO.isNull());
}

TEST_F(ModelBanco, DatasetShapedLikeTheClass)
{
    TNascimentoCTR n;
    // Pairs each SELECT with the fields the dataset should receive. A result column is kept when
    // its alias, or else the column inside it, is mapped: MAX(N.NOMEPAI) gives NOMEPAI, while the
    // alias TOTAL is unknown to the class and is left out. Null flags are not fields.
    const struct {
        const char* select;
        QStringList campos;
    } casos[] = {
        {"SELECT N.NOME, COUNT(N.CODNASCIMENTO) AS TOTAL FROM NASCIMENTO N GROUP BY N.NOME", {"NOME"}},
        {"SELECT DISTINCT NOME, N.DATANASC, MAX(X) AS HORANASC, HORAOBITO FROM NASCIMENTO N",
         {"NOME", "DATANASC", "HORANASC", "HORAOBITO"}},
        {"SELECT MAX(N.NOMEPAI) FROM NASCIMENTO N", {"NOMEPAI"}},
        {"SELECT HORANASC_IS_NULL, OUTRA FROM NASCIMENTO", {}},
        {"SELECT CASE WHEN N.SITUACAOREGISTRO = 'A' THEN 'ATIVO DESDE O REGISTRO ORIGINAL' WHEN N.SITUACAOREGISTRO = "
         "'C' THEN 'CANCELADO POR DECISÃO' END AS NOMEPAI, CAST(N.NOME AS VARCHAR(10)) AS NOME FROM NASCIMENTO N",
         {"NOMEPAI", "NOME"}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.select);
        TDataSetMemoria ds;
        TModel::CriaDataSetClasseDoObjeto(n, k.select, ds);
        QStringList campos;
        for (int i = 0; i < ds.NumeroCampos(); ++i)
            campos << ds.Campo(i).Nome();
        EXPECT_EQ(campos, k.campos);
        // The dataset is opened only if it received at least one field. It never holds rows,
        // because the SELECT is read for its shape and not run.
        EXPECT_EQ(ds.Ativo(), !k.campos.isEmpty());
        EXPECT_TRUE(ds.Vazio());
    }

    TDataSetMemoria ds;
    TModel::CriaDataSetClasseDoObjeto(n, "SELECT NOME, NOMEPAI, DATANASC FROM NASCIMENTO", ds);
    ASSERT_EQ(ds.NumeroCampos(), 3);
    EXPECT_EQ(ds.Campo(0).Tipo(), TTipoColuna::Texto);
    // Size and the required mark come from the class's mapping, not from the database, where no
    // NASCIMENTO table was created.
    EXPECT_EQ(ds.Campo(0).Tamanho(), 100);
    EXPECT_TRUE(ds.Campo(0).Obrigatorio());
    EXPECT_FALSE(ds.Campo(1).Obrigatorio());
    EXPECT_EQ(ds.Campo(2).Tipo(), TTipoColuna::Data);

    // A text the select computes keeps its whole length; a plain column keeps the mapping's.
    TDataSetMemoria calculado;
    TModel::CriaDataSetClasseDoObjeto(
        n, "SELECT CASE WHEN NOMEPAI IS NULL THEN 'SEM PAI DECLARADO' ELSE NOMEPAI END AS NOMEPAI, NOME "
           "FROM NASCIMENTO",
        calculado);
    ASSERT_EQ(calculado.NumeroCampos(), 2);
    // Size 0 stands for no limit. The mapped size belongs to the stored column, and a computed
    // text may be longer.
    EXPECT_EQ(calculado.Campo(0).Tamanho(), 0);
    EXPECT_EQ(calculado.Campo(1).Tamanho(), 100);

    // A dataset that already has fields is left as it is.
    TModel::CriaDataSetClasseDoObjeto(n, "SELECT HORANASC FROM NASCIMENTO", ds);
    // A rebuild would have left the single field HORANASC, so three fields beginning with NOME
    // show that the call changed nothing.
    EXPECT_EQ(ds.NumeroCampos(), 3);
    EXPECT_EQ(ds.Campo(0).Nome(), "NOME");
}

}  // namespace
