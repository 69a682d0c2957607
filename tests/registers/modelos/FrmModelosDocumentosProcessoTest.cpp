// The marriage-process templates form under the offscreen platform, driven by
// its widgets' names: inclusion with the free variant, the alteration's
// screen, the file chooser and "Ver Modelo".
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "registers/modelos/FrmModelosDocumentosProcesso.h"
#include "registers/modelos/ModeloProcessoCasaCTR.h"
#include "registers/modelos/VisorModelo.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_TextEdit.h"
#include "tests/registers/ComBancoRegistros.h"
#include "users/audit/AuditoriaCadastro.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Drives the templates form by its actions and named widgets, then checks the table, the template
// folder and what was handed to the viewer. SetUp points the system folder at a temporary one and
// replaces the viewer with a function that only notes the path, so no document editor is opened. A
// test first writes the files and rows it needs, then calls Abre, and only then uses the helpers
// that reach into the form. Questions are answered in advance, because the reply must be waiting
// when the click or action asks.
QByteArray Le(const QString& p)
{
    QFile f(p);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

class FrmModelosTest : public TTesteRegistros {
protected:
    void SetUp() override
    {
        TTesteRegistros::SetUp();
        Gravador().Instala();
        TInfoConexao::PastaSistema = Pasta();
        modelos = Pasta() + "MODELOS/";
        QDir().mkpath(modelos);
        InstalaAuditoriaCadastro();
        TUsuarioLogado::UCIdUser = 7;
        // Returning true tells the form that the document was opened, and the path kept in abertos
        // shows which file it chose.
        DefineVisorModelo([this](const QString& p_Arquivo, QString*) {
            abertos << p_Arquivo;
            return true;
        });
    }
    void TearDown() override
    {
        // The form goes first and its pending events are run, while the viewer that captures this
        // fixture and the user id are still in place.
        m_Form.reset();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        DefineVisorModelo(nullptr);
        TUsuarioLogado::UCIdUser = 0;
        TInfoConexao::PastaSistema.clear();
        TTesteRegistros::TearDown();
    }
    TFrmModelosDocumentosProcesso& Abre()
    {
        m_Form = std::make_unique<TFrmModelosDocumentosProcesso>();
        m_Form->Cria();
        m_Form->show();
        // Several rounds, since handling one event may post another that has to be handled too.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        return *m_Form;
    }
    // Looks the widget up in the open form, so Abre has to come first. EXPECT is used because
    // ASSERT cannot be used in a function that returns a value.
    template <class W>
    W* Controle(const char* p_Nome)
    {
        W* w = m_Form->findChild<W*>(QString::fromLatin1(p_Nome));
        EXPECT_NE(w, nullptr) << p_Nome;
        return w;
    }
    void CriaArquivo(const QString& p_Nome, const QByteArray& p_Dados) const
    {
        QFile f(modelos + p_Nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(p_Dados);
    }
    // Joins the form's own pieces of the query without any condition, so every template is loaded,
    // the inactive ones included.
    void CarregaGrid()
    {
        TDataSetMemoria& ds = m_Form->CDSConsulta();
        ds.DefineTextoComando(m_Form->gv_SQLConsulta_Select + ' ' + m_Form->gv_SQLConsulta_From + ' ' +
                              m_Form->gv_SQLConsulta_Order);
        ds.Abre();
    }
    void Seleciona(const QString& p_Descricao)
    {
        TDataSetMemoria& ds = m_Form->CDSConsulta();
        // Returning from inside the loop leaves the cursor on the row found, and that row is what
        // the form then acts on.
        for (ds.Primeiro(); !ds.Fim(); ds.Proximo())
            if (ds.CampoPorNome("DESCRICAO").ComoTexto() == p_Descricao)
                return;
        ADD_FAILURE() << p_Descricao.toStdString();
    }
    // Includes a row as the clerk does, with "Gerar modelo Gratuito" as given.
    void Inclui(const QString& p_Descricao, const QString& p_Arquivo, bool p_Gratuito)
    {
        m_Form->ActnIncluir->trigger();
        Controle<TQZ_TextEdit>("QZ_TextEdit_Descricao")->setText(p_Descricao);
        Controle<TQZ_TextEdit>("QZ_TextEdit_NomArquivo")->setText(p_Arquivo);
        Controle<TQZ_CheckBox>("QZ_CheckBox_GerarModeloGratuito")->setChecked(p_Gratuito);
        // A refused save gives no sign here: the form stays in opInclusao, so the caller looks at
        // go_Operacao or at the messages.
        m_Form->ActnGravar->trigger();
    }

    QString modelos;
    QStringList abertos;
    std::unique_ptr<TFrmModelosDocumentosProcesso> m_Form;
};

TEST_F(FrmModelosTest, IncludingWithTheFreeOptionMakesTheFreeCopyOnceAndNeverOverwritesIt)
{
    CriaArquivo("CERTIDAO.DOT", "regular");
    TFrmModelosDocumentosProcesso& f = Abre();
    Inclui("Certidão de habilitação", "CERTIDAO.DOT", true);
    EXPECT_EQ(f.go_Operacao, opConsulta);
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM MODELOPROCESSOCASA WHERE ARQUIVO = 'CERTIDAO.DOT' AND SITUACAO = 'A'").toInt(), 1);
    // The free copy gets _GRAT before the extension, CERTIDAO.DOT becoming CERTIDAO_GRAT.DOT, and
    // starts with the same content.
    EXPECT_EQ(Le(modelos + "CERTIDAO_GRAT.DOT"), "regular");

    // The office edits its free template; a second inclusion leaves it alone.
    CriaArquivo("CERTIDAO_GRAT.DOT", "gratuito editado");
    Inclui("Certidão (segunda via)", "CERTIDAO.DOT", true);
    // Two rows may share one file, so the second save is accepted while the existing free copy
    // keeps the office's text.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM MODELOPROCESSOCASA").toInt(), 2);
    EXPECT_EQ(Le(modelos + "CERTIDAO_GRAT.DOT"), "gratuito editado");

    // Without the option no free copy is made.
    CriaArquivo("EDITAL.DOT", "edital");
    Inclui("Edital", "EDITAL.DOT", false);
    EXPECT_FALSE(QFile::exists(modelos + "EDITAL_GRAT.DOT"));

    // A refused save copies nothing.
    Gravador().Limpa();
    // FALTA.DOT was never written to the folder, which is why the save is refused and the form
    // stays in inclusion.
    Inclui("Falta", "FALTA.DOT", true);
    EXPECT_EQ(f.go_Operacao, opInclusao);
    EXPECT_FALSE(QFile::exists(modelos + "FALTA_GRAT.DOT"));
    ASSERT_FALSE(Gravador().mensagens.isEmpty());
    EXPECT_TRUE(Gravador().mensagens[0].texto.startsWith("O arquivo de modelo: FALTA.DOT"));
}

TEST_F(FrmModelosTest, InclusionOffersTheFreeOptionAndAlterationOffersTheSituationInstead)
{
    CriaArquivo("EDITAL.DOT", "edital");
    Sql("INSERT INTO MODELOPROCESSOCASA VALUES (4, 'Edital', 'EDITAL.DOT', 'A')");
    // Leaves the generator at the code of the inserted row, so that the next one offered is 5.
    Sql("SET GENERATOR CODMODPROCCASA_GEN TO 4");
    TFrmModelosDocumentosProcesso& f = Abre();
    auto* gerar = Controle<TQZ_CheckBox>("QZ_CheckBox_GerarModeloGratuito");
    auto* situacao = Controle<TQZ_ComboSelecao>("QZ_ComboSelecao_Situacao");
    auto* arquivo = Controle<TQZ_TextEdit>("QZ_TextEdit_NomArquivo");

    f.ActnIncluir->trigger();
    EXPECT_EQ(f.LblEdtCodigo->text(), "5");
    EXPECT_FALSE(gerar->isHidden());
    EXPECT_FALSE(situacao->isEnabled());
    EXPECT_EQ(situacao->GetSigla(), "A");
    arquivo->setText("proclamas.dot");
    f.Tela_Para_Controller();
    EXPECT_EQ(static_cast<TModeloProcessoCasaCTR&>(*f.gvo_Objeto).ARQUIVO, "PROCLAMAS.DOT");
    // The 5 on screen is not yet in the object, which keeps -1 during the inclusion.
    EXPECT_EQ(static_cast<TModeloProcessoCasaCTR&>(*f.gvo_Objeto).CODMODPROCCASA, -1);
    // Given before the cancellation, which asks for confirmation: without the yes the form would
    // not be back in opConsulta.
    Gravador().Responde(RESP_SIM);
    f.ActnCancelarExecute(&f);
    EXPECT_EQ(f.go_Operacao, opConsulta);

    // The alteration works on the current row, so the grid is loaded and the cursor placed before
    // the action.
    CarregaGrid();
    Seleciona("Edital");
    f.ActnAlterar->trigger();
    EXPECT_EQ(f.go_Operacao, opEdicao);
    EXPECT_EQ(f.LblEdtCodigo->text(), "4");
    EXPECT_TRUE(gerar->isHidden());
    EXPECT_FALSE(gerar->isChecked());
    EXPECT_TRUE(situacao->isEnabled());
    EXPECT_EQ(Controle<TQZ_TextEdit>("QZ_TextEdit_Descricao")->text(), "Edital");
    situacao->SetTexto("I", 0);
    f.ActnGravar->trigger();
    EXPECT_EQ(Escalar("SELECT SITUACAO FROM MODELOPROCESSOCASA WHERE CODMODPROCCASA = 4").toString(), "I");

    // The chooser puts the chosen file's name alone into the edit.
    f.ActnIncluir->trigger();
    auto* dialogo = m_Form->findChild<QFileDialog*>("OpenTextFileDialogModelos");
    ASSERT_NE(dialogo, nullptr);
    // Both sides go through absolutePath, so a trailing slash in one of them makes no difference.
    EXPECT_EQ(QDir(dialogo->directory()).absolutePath() + "/", QDir(modelos).absolutePath() + "/");
    // The signal is emitted directly, as if the clerk had chosen the file, because a real dialog
    // would wait for someone. The form keeps the last part of the path, in capitals.
    emit dialogo->fileSelected(modelos + "Proclamas de casamento.dot");
    EXPECT_EQ(arquivo->text(), "PROCLAMAS DE CASAMENTO.DOT");
}

TEST_F(FrmModelosTest, VerModeloOpensTheRowsTemplateOrItsFreeVariant)
{
    CriaArquivo("certidao.dot", "regular");  // kept in lower case on disk
    CriaArquivo("HABILITA.DOT", "habilita");
    CriaArquivo("HABILITA_GRAT.DOT", "habilita gratuito");
    Abre();
    auto* ver = Controle<QPushButton>("BtnVerModelo");
    auto* gratuito = Controle<TQZ_CheckBox>("QZ_CheckBox_Gratuito");

    // Clicked before the grid is loaded, so there is no current row to open.
    ver->click();
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, "Nenhum modelo selecionado.");

    Sql("INSERT INTO MODELOPROCESSOCASA VALUES (1, 'Certidão', 'CERTIDAO.DOT', 'A')");
    Sql("INSERT INTO MODELOPROCESSOCASA VALUES (2, 'Habilitação', 'HABILITA.DOT', 'A')");
    Sql("INSERT INTO MODELOPROCESSOCASA VALUES (3, 'Sumiu', 'SUMIU.DOT', 'I')");
    CarregaGrid();
    // The order of the cases matters: the third answers no and must leave the free file missing,
    // so that the fourth is asked the same question and creates it.
    const struct {
        const char* caso;
        QString linha;
        bool gratuito;
        int resposta;  // to the question of a missing free file, 0 when none is asked
        QString aberto;
        QString mensagem;
    } casos[] = {
        {"the template, found in any case", "Certidão", false, 0, modelos + "certidao.dot", {}},
        {"the free variant", "Habilitação", true, 0, modelos + "HABILITA_GRAT.DOT", {}},
        {"missing free variant, not made", "Certidão", true, RESP_NAO, {}, {}},
        {"missing free variant, made and opened", "Certidão", true, RESP_SIM, modelos + "CERTIDAO_GRAT.DOT", {}},
        {"template missing", "Sumiu", false, 0, {},
         QStringLiteral("O arquivo de modelo: SUMIU.DOT\r\nnão foi localizado na pasta:\r\n") + modelos},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Gravador().Limpa();
        abertos.clear();
        Seleciona(c.linha);
        gratuito->setChecked(c.gratuito);
        // A reply is given only where a question is expected, so none is left waiting for a later
        // case.
        if (c.resposta)
            Gravador().Responde(c.resposta);
        ver->click();
        // The form unchecks the box on each click, whatever the outcome, so the free variant has
        // to be asked for again each time.
        EXPECT_FALSE(gratuito->isChecked());
        EXPECT_EQ(abertos, c.aberto.isEmpty() ? QStringList() : QStringList{c.aberto});
        if (c.resposta) {
            ASSERT_EQ(Gravador().mensagens.size(), 1);
            EXPECT_EQ(Gravador().mensagens[0].texto,
                      QStringLiteral("O arquivo de modelo: CERTIDAO_GRAT.DOT\r\nnão foi localizado na pasta:\r\n") +
                          modelos + QStringLiteral("\r\n\r\nGostaria de criar o modelo Gratuito?"));
            EXPECT_EQ(Gravador().mensagens[0].flags, MSG_PERGUNTA + MSG_SIM_NAO);
            // The answer alone decides whether the file comes to exist: no leaves the folder as it
            // was, yes makes the copy that is then opened.
            EXPECT_EQ(QFile::exists(modelos + "CERTIDAO_GRAT.DOT"), c.resposta == RESP_SIM);
        } else if (!c.mensagem.isEmpty()) {
            ASSERT_EQ(Gravador().mensagens.size(), 1);
            EXPECT_EQ(Gravador().mensagens[0].texto, c.mensagem);
        } else {
            EXPECT_TRUE(Gravador().mensagens.isEmpty());
        }
    }
    // The copy was made from certidao.dot, found although the row names it in capitals.
    EXPECT_EQ(Le(modelos + "CERTIDAO_GRAT.DOT"), "regular");
}

TEST_F(FrmModelosTest, AViewerThatFailsIsReportedWithItsReason)
{
    CriaArquivo("CERTIDAO.DOT", "regular");
    Sql("INSERT INTO MODELOPROCESSOCASA VALUES (1, 'Certidão', 'CERTIDAO.DOT', 'A')");
    // Takes away the viewer set in SetUp. The template exists and its row is loaded, so the
    // missing viewer is the only thing left to report.
    DefineVisorModelo(nullptr);
    Abre();
    CarregaGrid();
    Controle<QPushButton>("BtnVerModelo")->click();
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, "Nenhum editor de documentos foi instalado nesta estação.");
    EXPECT_EQ(Gravador().mensagens[0].flags, MSG_ERRO);
}

}  // namespace
