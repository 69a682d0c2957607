// The marriage-process templates: the save rules against the models folder,
// the free variant's name and the menu the process offers.
#include "core/data/FactorySQL.h"
#include "core/data/FbCliente.h"
#include "core/state/InfoConexao.h"
#include "registers/modelos/ModeloProcessoCasaCTR.h"
#include "tests/registers/ComBancoRegistros.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

// Checks the marriage-process template record from three sides: which saves PodeGravar and the
// required-column check refuse, what a save stores, and which rows reach the menu. The fixture
// makes the test's own folder the system folder, so the record looks for its files under MODELOS/
// there, where CriaArquivo puts them. Refusals are read back from the messages that Gravador()
// collects, which is why the recorder is cleared before each case.
class ModeloProcessoCasaTest : public TTesteRegistros {
protected:
    void SetUp() override
    {
        TTesteRegistros::SetUp();
        Gravador().Instala();
        // A static member, so it outlives the test; TearDown empties it so that no later test
        // inherits this folder.
        TInfoConexao::PastaSistema = Pasta();
        // The trailing slash is needed: CriaArquivo appends the name directly, and the expected
        // "not found" texts end with this same path.
        modelos = Pasta() + "MODELOS/";
        QDir().mkpath(modelos);
    }
    void TearDown() override
    {
        TInfoConexao::PastaSistema.clear();
        TTesteRegistros::TearDown();
    }
    void CriaArquivo(const QString& p_Nome, const QByteArray& p_Dados = "modelo") const
    {
        QFile f(modelos + p_Nome);
        // A failed ASSERT leaves only this helper: the test is marked as failed but goes on
        // without the file.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(p_Dados);
    }
    QString modelos;
};

TEST_F(ModeloProcessoCasaTest, PodeGravarRefusesWhatTheModelsFolderAndTheNameRulesForbid)
{
    CriaArquivo("certidao.dot");  // the disk keeps lower case; the form upper-cases
    // This file and the _GRAT ones do exist on disk, so their refusals can come only from the
    // name, not from a missing file.
    CriaArquivo("PROCLAMAS.DOC");
    CriaArquivo("EDITAL_GRAT.DOT");
    CriaArquivo("Edital_grat.dot");
    CriaArquivo("Edital.final.DOT");
    const QString ausente = QStringLiteral("O arquivo de modelo: NAO_EXISTE.DOT\r\nnão foi localizado na pasta:\r\n") + modelos;
    const QString tipo = QStringLiteral("Tipo de arquivo de modelo não permitido\r\nUtilize somente modelos do Word (.DOT)");
    const QString gratuito = QStringLiteral(
        "Não é permitido criar diretamente arquivos Gratuitos.\r\nUtilize a opção Gerar modelo Gratuito.");
    const QString obrigatorio = QStringLiteral("Campo(s) de preenchimento obrigatório: (MODELOPROCESSOCASA)\r\nDescrição");
    const struct {
        const char* caso;
        QString arquivo, situacao, operacao;
        bool aceito;
        QString mensagem;
        // Last and with a default, so that only the blank-description case has to give one.
        QString descricao = QStringLiteral("Certidão");
    } casos[] = {
        {"active, file missing", "NAO_EXISTE.DOT", "A", "I", false, ausente},
        {"active, found in another letter case", " CERTIDAO.DOT ", "A", "I", true, {}},
        {"inactive rows are not looked for", "SUMIU.DOT", "I", "A", true, {}},
        {"not a .DOT", "PROCLAMAS.DOC", "A", "I", false, tipo},
        {"no extension", "PROCLAMAS", "I", "I", false, tipo},
        {"_GRAT", "EDITAL_GRAT.DOT", "A", "I", false, gratuito},
        {"_grat in any case", "Edital_grat.dot", "A", "A", false, gratuito},
        {"a deletion is never refused", "NAO_EXISTE.DOC", "A", "E", true, {}},
        {"judged by the last extension", "Edital.final.DOT", "A", "I", true, {}},
        {"a blank file name of an active template is missing",
         "   ", "A", "A", false,
         QStringLiteral("O arquivo de modelo: \r\nnão foi localizado na pasta:\r\n") + modelos},
        {"a blank description is required after trimming", "CERTIDAO.DOT", "A", "I", false, obrigatorio, "   "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Gravador().Limpa();
        TModeloProcessoCasaCTR m;
        m.CODMODPROCCASA = 1;
        m.DESCRICAO = c.descricao;
        // The name goes in raw: " CERTIDAO.DOT " must still match certidao.dot on disk, so
        // trimming and ignoring case are the record's work.
        m.ARQUIVO = c.arquivo;
        m.SITUACAO = c.situacao;
        // The required columns are the mapping's check, run by every save after PodeGravar.
        const bool aceito = m.PodeGravar(c.operacao) &&
                            (c.operacao == QLatin1String("E") || TFactorySQL::ValidaCamposObrigatorios(m));
        // The && stops at the first refusal, so a refused row leaves exactly one message. A
        // deletion skips the column check as well.
        EXPECT_EQ(aceito, c.aceito);
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(Gravador().mensagens.isEmpty());
        } else {
            ASSERT_EQ(Gravador().mensagens.size(), 1);
            EXPECT_EQ(Gravador().mensagens[0].texto, c.mensagem);
        }
    }
}

TEST_F(ModeloProcessoCasaTest, TextsAreTrimmedAndTheKeyComesFromTheGenerator)
{
    CriaArquivo("CERTIDAO.DOT");
    auto novo = TModeloProcessoCasaCTR::NovoRegistro();
    EXPECT_EQ(novo->CODMODPROCCASA, 1);
    EXPECT_EQ(novo->SITUACAO, "A");
    EXPECT_EQ(TModel::RetornaGenerator(*novo, 0), 0);  // only shown, not taken

    TModeloProcessoCasaCTR m;
    // The save replaces this -1 with the generator's next value, 1, and writes it back into the
    // object.
    m.CODMODPROCCASA = -1;
    m.DESCRICAO = "  Certidão de habilitação ";
    m.ARQUIVO = " CERTIDAO.DOT";
    m.SITUACAO = "A";
    ASSERT_TRUE(Grava(m));
    EXPECT_EQ(m.CODMODPROCCASA, 1);
    // Read straight from the table, so that trimming done on loading could not hide spaces stored
    // with the text.
    EXPECT_EQ(Escalar("SELECT DESCRICAO FROM MODELOPROCESSOCASA WHERE CODMODPROCCASA = 1").toString(),
              "Certidão de habilitação");
    EXPECT_EQ(Escalar("SELECT ARQUIVO FROM MODELOPROCESSOCASA WHERE CODMODPROCCASA = 1").toString(), "CERTIDAO.DOT");

    const auto lido = TModeloProcessoCasaCTR::CarregaObjeto("1");
    EXPECT_EQ(lido->ARQUIVO, "CERTIDAO.DOT");
    // The suffix goes before the extension, which gives the very kind of name that PodeGravar
    // refuses when typed by hand.
    EXPECT_EQ(TModeloProcessoCasaCTR::NomeModeloGratuito("CERTIDAO.DOT"), "CERTIDAO_GRAT.DOT");
}

TEST_F(ModeloProcessoCasaTest, TheMenuListsTheActiveTemplatesByDescription)
{
    // Inserted against alphabetical order: by key Proclamas (1) would come first, by description
    // Certidão (3) does.
    Sql("INSERT INTO MODELOPROCESSOCASA VALUES (1, 'Proclamas', 'PROCLAMAS.DOT', 'A')");
    Sql("INSERT INTO MODELOPROCESSOCASA VALUES (2, 'Antigo', 'ANTIGO.DOT', 'I')");
    Sql("INSERT INTO MODELOPROCESSOCASA VALUES (3, 'Certidão de habilitação', 'HABILITA.DOT', 'A')");
    QMenu menu;
    // Loading must empty the menu first; with this leftover kept there would be three items
    // instead of two.
    menu.addAction("resto de outra carga");
    ASSERT_TRUE(TModeloProcessoCasaCTR::CarregaModelosPopupMenu(&menu));
    const QList<QAction*> itens = menu.actions();
    ASSERT_EQ(itens.size(), 2);
    EXPECT_EQ(itens[0]->text(), "Certidão de habilitação");
    // The action carries the template's key as its data, so a choice can be traced to its row
    // without relying on the text.
    EXPECT_EQ(itens[0]->data().toInt(), 3);
    EXPECT_EQ(itens[1]->text(), "Proclamas");
    EXPECT_EQ(itens[1]->data().toInt(), 1);
    EXPECT_FALSE(TModeloProcessoCasaCTR::CarregaModelosPopupMenu(nullptr));
}

}  // namespace
