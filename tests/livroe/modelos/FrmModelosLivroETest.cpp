// The Livro E models and registration types under the offscreen platform on
// a real database: a template picked keeps its name with ".DOT", the
// templates of the model chosen in the grid reach the viewer, a system type
// is never altered, a type without model stores none, and the two listings
// print the grid's rows.
#include "core/base/Texto.h"
#include "core/state/InfoConexao.h"
#include "livroe/modelos/FrmModeloLivroE.h"
#include "livroe/modelos/FrmTipoRegLivroE.h"
#include "registers/modelos/VisorModelo.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/relatorios/FrmFRPreview.h"
#include "tests/documents/DocxTeste.h"
#include "tests/registers/FormCadastroTeste.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// Drives the two forms through their own buttons and fields, found by object name, and checks what
// reaches the database, the message recorder and the printed listing. SetUp points the system
// folder at the test's folder and replaces the template viewer with a function that only notes the
// path. The file picker is replaced by the test that needs it. These hooks are global, so TearDown
// must reset them before the next test runs.
class FrmModelosLivroE : public TTesteFormCadastro {
protected:
    void SetUp() override
    {
        TTesteFormCadastro::SetUp();
        RegistraFormulariosModelosLivroE();
        TInfoConexao::PastaSistema = Pasta();
        QDir().mkpath(Pasta() + "MODELOS");
        // The function keeps a pointer to this fixture, which googletest destroys after each test,
        // so it must not stay installed beyond TearDown.
        DefineVisorModelo([this](const QString& p_Arquivo, QString*) {
            m_Abertos << p_Arquivo;
            return true;
        });
    }
    void TearDown() override
    {
        DefineVisorModelo(nullptr);
        // The picker set by a test captures that test's local variables by reference, and they are
        // already gone when TearDown runs.
        TFrmModeloLivroE::EscolheArquivo = nullptr;
        TInfoConexao::PastaSistema.clear();
        TTesteFormCadastro::TearDown();
    }
    // The text pdftotext reads from the listing of the form's grid.
    QString ListagemPdf()
    {
        m_Form->ActnListar->trigger();
        auto* previa = qobject_cast<TfrmFRPreview*>(m_Form->gvo_FormListagem);
        // An empty text is returned when there is no preview or the export fails, so the callers'
        // searches for each expected piece fail with a message instead of crashing on a null
        // pointer.
        if (!previa)
            return QString();
        QApplication::processEvents();
        const QString pdf = Pasta() + "listagem.pdf";
        if (!previa->Report.ExportaPDF(pdf))
            return QString();
        // The "-" sends the text to standard output, which is what this method returns. The
        // pdftotext program must be installed on the machine that runs the tests.
        return DocxTeste::Executa("pdftotext", {"-layout", pdf, "-"});
    }
    // Gives the texts recorded since the last Limpa, so a test that compares the whole list clears
    // the recorder just before the action it checks.
    QStringList Textos() const
    {
        QStringList t;
        for (const auto& m : Gravador().mensagens)
            t << m.texto;
        return t;
    }
    QStringList m_Abertos;
};

TEST_F(FrmModelosLivroE, AModelTakesThePickedTemplatesAsDotFilesAndItsKindAndListsThem)
{
    TFrmCadastro& f = Abre(std::make_unique<TFrmModeloLivroE>());
    EXPECT_EQ(f.windowTitle(), " Modelos Livro E");
    QStringList inicios;
    QString escolha = "/outro/lugar/termo_obito.docx";
    // The picker returns whatever escolha holds at the moment of the click, so the test changes
    // the next pick by assigning to it, and an empty text plays a cancelled dialog.
    TFrmModeloLivroE::EscolheArquivo = [&](const QString& p_Inicio) {
        inicios << p_Inicio;
        return escolha;
    };
    f.ActnIncluir->trigger();
    auto* status = Controle<TQZ_ComboSelecao>("QZ_ComboSelecao_Status");
    // The status cannot be chosen while including, yet the row saved below must hold A, so the
    // form has to supply it.
    EXPECT_FALSE(status->isEnabled());
    Controle<TQZ_TextEdit>("QZ_TextEdit_Descricao")->setText("ÓBITO TRANSCRITO D'ÁVILA");
    Controle<QPushButton>("cxButtonArqTermo")->click();
    escolha = "/outro/lugar/Cert_Obito.dot";
    Controle<QPushButton>("cxButtonArqCertidao")->click();
    // The second pick starts where the first one was made.
    EXPECT_EQ(inicios, QStringList({Pasta() + "MODELOS/", "/outro/lugar"}));
    // Only the folder and the extension change: .docx and .dot both become .DOT, and the letters
    // of the name keep their case.
    EXPECT_EQ(Controle<TQZ_TextEdit>("QZ_TextEdit_ArqTermo")->text(), "termo_obito.DOT");
    EXPECT_EQ(Controle<TQZ_TextEdit>("QZ_TextEdit_ArqCertidao")->text(), "Cert_Obito.DOT");
    Controle<QRadioButton>("RdBtnObito")->setChecked(true);
    f.ActnGravar->trigger();
    // Later steps search for and alter this row, so the test stops here if the save did not answer
    // with message 15 alone.
    ASSERT_EQ(Numeros(), QList<int>{15}) << Textos().join("|").toStdString();
    EXPECT_EQ(Linha("SELECT CODMODELOLIVROE, DESCRICAO, ARQUIVO_TERMO, ARQUIVO_CERTIDAO, STATUS, TIPODOCUMENTO "
                    "FROM MODELOLIVROE"),
              "1|ÓBITO TRANSCRITO D'ÁVILA|termo_obito.DOT|Cert_Obito.DOT|A|O");

    Pesquisa("Descrição", "ÓBITO");
    ASSERT_EQ(f.CDSConsulta().QuantidadeRegistros(), 1);
    const QString texto = ListagemPdf();
    // Pieces are looked for one by one because the spacing that pdftotext gives the columns
    // depends on the layout.
    for (const char* trecho : {"Listagem do Tipo de Modelo Livro E", "Descrição", "Status", "Tipo", "Código",
                               "Arquivo de Termo", "Arquivo de Certidão", "ÓBITO TRANSCRITO D'ÁVILA",
                               "termo_obito.DOT", "Cert_Obito.DOT", "Sistema DUXOR"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(trecho))) << trecho << "\n" << texto.toStdString();
    f.BtBtnVoltarParaConsultaClick(nullptr);
    f.ActnAlterar->trigger();
    EXPECT_TRUE(status->isEnabled());
    EXPECT_TRUE(Controle<QRadioButton>("RdBtnObito")->isChecked());
    status->SetTexto("I", 0);
    // A picker closed without a file leaves the name as it was.
    escolha.clear();
    Controle<QPushButton>("cxButtonArqTermo")->click();
    EXPECT_EQ(Controle<TQZ_TextEdit>("QZ_TextEdit_ArqTermo")->text(), "termo_obito.DOT");
    // A name that fits the column to the letter is taken; one letter more is
    // refused rather than cut.
    escolha = "/outro/lugar/Termo_Interdicao_Curatela_Definitiva.docx";
    Controle<QPushButton>("cxButtonArqTermo")->click();
    EXPECT_EQ(Controle<TQZ_TextEdit>("QZ_TextEdit_ArqTermo")->text(), "Termo_Interdicao_Curatela_Definitiva.DOT");
    Gravador().Limpa();
    escolha = "/outro/lugar/Certidao_Interdicao_Curatela_Definitiva.dot";
    Controle<QPushButton>("cxButtonArqCertidao")->click();
    // The refused pick leaves the earlier name in the field, and that name is what the save below
    // stores.
    EXPECT_EQ(Controle<TQZ_TextEdit>("QZ_TextEdit_ArqCertidao")->text(), "Cert_Obito.DOT");
    EXPECT_EQ(Textos(), QStringList({"O nome do arquivo de modelo:\r\nCertidao_Interdicao_Curatela_Definitiva.DOT\r\n"
                                     "tem mais de 40 caracteres. Renomeie o arquivo e selecione-o novamente."}));
    f.ActnGravar->trigger();
    EXPECT_EQ(Linha("SELECT STATUS, TIPODOCUMENTO, ARQUIVO_TERMO, ARQUIVO_CERTIDAO FROM MODELOLIVROE"),
              "I|O|Termo_Interdicao_Curatela_Definitiva.DOT|Cert_Obito.DOT");

}

TEST_F(FrmModelosLivroE, TheViewButtonsOpenTheModelsTemplatesOrSayWhichIsMissing)
{
    // The certificate is stored with a lower-case .dot while the file on disk is CERT.DOT. The
    // form must bring the extension to capitals, or the file would not be found where file names
    // are case-sensitive.
    Sql("INSERT INTO MODELOLIVROE (CODMODELOLIVROE, DESCRICAO, ARQUIVO_TERMO, ARQUIVO_CERTIDAO, STATUS, "
        "TIPODOCUMENTO) VALUES (1, 'INTERDIÇÃO', 'TERMO.DOT', 'CERT.dot', 'A', 'E')");
    TFrmCadastro& f = Abre(std::make_unique<TFrmModeloLivroE>());
    // Drops anything recorded while the form opened, so the only message left is the one for a
    // click with no row in the grid.
    Gravador().Limpa();
    Controle<QPushButton>("BtnVerModeloTermo")->click();
    EXPECT_EQ(Textos(), QStringList({"Nenhum modelo selecionado."}));

    // CERT_RED.DOT is left out on purpose, to give the last button a missing file.
    for (const char* nome : {"TERMO.DOT", "CERT.DOT", "CERT_2VIA.DOT"})
        DocxTeste::Grava(Pasta() + "MODELOS/" + nome, DocxTeste::Paragrafo({"MODELO"}), {}, true);
    Pesquisa("Descrição", "INTER");
    ASSERT_EQ(f.CDSConsulta().QuantidadeRegistros(), 1);
    struct Caso {
        const char* botao;
        const char* arquivo;
    };
    // The last two names are in no column: the form builds them from the certificate's, CERT.dot
    // giving CERT_2VIA.DOT and CERT_RED.DOT. A null file marks the button whose template must be
    // reported missing.
    const Caso casos[] = {{"BtnVerModeloTermo", "TERMO.DOT"},
                          {"BtnVerModeloCertidao", "CERT.DOT"},
                          {"BtnVerModelo2Via", "CERT_2VIA.DOT"},
                          {"BtnVerModelo2ViaReduzida", nullptr}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao);
        m_Abertos.clear();
        Gravador().Limpa();
        Controle<QPushButton>(c.botao)->click();
        if (c.arquivo) {
            EXPECT_TRUE(Textos().isEmpty()) << Textos().join("|").toStdString();
            EXPECT_EQ(m_Abertos, QStringList({Pasta() + "MODELOS/" + c.arquivo}));
        } else {
            // The form has to check for the file itself, since the viewer must not be called at
            // all for a missing one.
            EXPECT_TRUE(m_Abertos.isEmpty());
            ASSERT_EQ(Gravador().mensagens.size(), 1);
            EXPECT_EQ(Gravador().mensagens[0].texto, "O documento de modelo:\r\n" + Pasta() +
                                                         "MODELOS/CERT_RED.DOT\r\nnão foi localizado na pasta MODELOS "
                                                         "do Servidor.");
            // The flags are a bit mask, so only the warning bit is tested and others may be set
            // with it.
            EXPECT_TRUE(Gravador().mensagens[0].flags & MSG_AVISO);
        }
    }
}

TEST_F(FrmModelosLivroE, ASystemTypeIsNeverAlteredAndATypeWithoutModelStoresNone)
{
    Sql("INSERT INTO MODELOLIVROE (CODMODELOLIVROE, DESCRICAO, STATUS, TIPODOCUMENTO) VALUES (7, 'INTERDIÇÃO', "
        "'A', 'E')");
    Sql("INSERT INTO TIPO_REGSENTENCA (CODREGSENT, DESCRICAO, STATUS, PADRAO) VALUES (1, 'EMANCIPAÇÃO', 'A', 'S')");
    TFrmCadastro& f = Abre(std::make_unique<TFrmTipoRegLivroE>());
    EXPECT_EQ(f.windowTitle(), " Tipo Registro Livro E");
    auto* descricao = Controle<TQZ_TextEdit>("QZ_TextEdit_Descricao");
    auto* modelo = Controle<TPnlPesquisa>("PnlPesquisaModelo");

    // The office's own types are numbered after the system's first three.
    f.ActnIncluir->trigger();
    // The table holds only code 1, so the highest code plus one would give 2; the form must start
    // at 4 to keep 2 and 3 free.
    EXPECT_EQ(f.LblEdtCodigo->text(), "4");
    descricao->setText("TUTELA DE MENOR D'ÁVILA");
    f.ActnGravar->trigger();
    ASSERT_EQ(Numeros(), QList<int>{15}) << Textos().join("|").toStdString();
    f.ActnIncluir->trigger();
    descricao->setText("INTERDIÇÃO");
    modelo->MostraDados("7");
    f.ActnGravar->trigger();
    // In SQL, joining text with a null gives null, and LIST skips nulls, so without COALESCE a
    // type with no model would vanish from the result. The inner ORDER BY puts the types in code
    // order.
    EXPECT_EQ(Linha("SELECT LIST(CODREGSENT || ':' || PADRAO || ':' || STATUS || ':' || "
                    "COALESCE(CODMODELOLIVROE, 'NULO'), ' ') FROM (SELECT * FROM TIPO_REGSENTENCA ORDER BY CODREGSENT)"),
              "1:S:A:NULO 4:N:A:NULO 5:N:A:7");

    struct Caso {
        const char* descricao;
        bool altera;
    };
    for (const Caso& c : {Caso{"EMANCIPAÇÃO", false}, Caso{"TUTELA", true}}) {
        SCOPED_TRACE(c.descricao);
        Gravador().Limpa();
        Pesquisa("Descrição", QString::fromUtf8(c.descricao));
        ASSERT_EQ(f.CDSConsulta().QuantidadeRegistros(), 1);
        f.ActnAlterar->trigger();
        if (!c.altera) {
            // The refusal must also leave the form in query mode, since a message alone would
            // still let the clerk type over the system's type.
            EXPECT_EQ(f.go_Operacao, opConsulta);
            EXPECT_EQ(Textos(), QStringList({"Este Tipo de Registro é padrão do sistema.\r\nAlteração não permitida."}));
            continue;
        }
        ASSERT_EQ(f.go_Operacao, opEdicao);
        EXPECT_TRUE(Controle<TQZ_ComboSelecao>("QZ_ComboSelecao_Status")->isEnabled());
        modelo->MostraDados("7");
        f.ActnGravar->trigger();
        // Giving the type a model must not turn it into a system type, so PADRAO is still N.
        EXPECT_EQ(Linha("SELECT CODMODELOLIVROE, PADRAO FROM TIPO_REGSENTENCA WHERE CODREGSENT = 4"), "7|N");
    }

    // The pattern "%" brings all three types into the grid, so the listing must print the system's
    // type beside the office's own.
    Pesquisa("Descrição", "%");
    const QString texto = ListagemPdf();
    for (const char* trecho : {"Listagem do Tipo de Registro do Livro E", "Padrão", "Cód.Modelo", "Cód.Sentença",
                               "EMANCIPAÇÃO", "TUTELA DE MENOR D'ÁVILA", "INTERDIÇÃO"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(trecho))) << trecho << "\n" << texto.toStdString();
}

}  // namespace
