// The Livro E models and registration types in the program as main starts
// it: the ribbon opens both forms for the first administrator, a model is
// saved with names as long as its columns take and a type takes it by its
// look-up, the listings print the grid's rows each on one line, and every
// window is photographed when asked.
#include "core/base/Texto.h"
#include "core/state/InfoConexao.h"
#include "core/widgets/Janelas.h"
#include "livroe/modelos/FrmModeloLivroE.h"
#include "livroe/modelos/FrmTipoRegLivroE.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/relatorios/FrmFRPreview.h"
#include "tests/documents/DocxTeste.h"
#include "tests/programa/ProgramaReal.h"

#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// Adds two things to the program fixture: a folder for the exported PDF that lasts as long as the
// test, and a tear down that puts the file chooser back.
class ModelosLivroEPrograma : public TProgramaReal {
protected:
    void TearDown() override
    {
        // The chooser is a static member, so a lambda set by a test would still answer the file
        // buttons in later tests of the same process.
        TFrmModeloLivroE::EscolheArquivo = nullptr;
        TProgramaReal::TearDown();
    }
    // The text pdftotext reads from the listing of the form's grid.
    QString Listagem(TFrmCadastro& p_Form, const QString& p_Foto)
    {
        // The listing action leaves its preview in gvo_FormListagem. If none is there, or the form
        // is of another class, the cast gives null and the empty text returned makes the caller's
        // contains checks fail instead of crashing.
        p_Form.ActnListar->trigger();
        auto* previa = qobject_cast<TfrmFRPreview*>(p_Form.gvo_FormListagem);
        if (!previa)
            return QString();
        // Pending paint and layout events run first, so that the photograph shows the preview
        // drawn.
        QApplication::processEvents();
        Foto(*previa, p_Foto);
        const QString pdf = m_Pasta.filePath("listagem.pdf");
        if (!previa->Report.ExportaPDF(pdf))
            return QString();
        // The font joins "fi" into one glyph, which pdftotext gives back as such.
        return DocxTeste::Executa("pdftotext", {"-layout", pdf, "-"}).replace(QChar(0xFB01), QLatin1String("fi"));
    }
    QTemporaryDir m_Pasta;
};

TEST_F(ModelosLivroEPrograma, TheRibbonOpensBothFormsAndATypeTakesTheModelSaved)
{
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();

    auto* m = dynamic_cast<TFrmModeloLivroE*>(AbreAba("ActnModeloLivroE"));
    ASSERT_NE(m, nullptr) << Textos().join("|").toStdString();
    EXPECT_EQ(Tag(m), 305);
    // The buttons get a full path ending in .docx, but the row must hold only the file name with
    // the ending .DOT: /modelos/do/cartorio/Termo_X.docx is expected as Termo_X.DOT.
    TFrmModeloLivroE::EscolheArquivo = [](const QString&) {
        return QStringLiteral("/modelos/do/cartorio/Termo_Interdicao_Curatela_Definitiva.docx");
    };
    m->ActnIncluir->trigger();
    ASSERT_EQ(m->go_Operacao, opInclusao) << Textos().join("|").toStdString();
    m->findChild<TQZ_TextEdit*>("QZ_TextEdit_Descricao")->setText("INTERDIÇÃO E CURATELA DEFINITIVA D'ÁVILA");
    m->cxButtonArqTermo->click();
    // The chooser is replaced between the two clicks, so that the term and the certificate take
    // different names and a swap of the two columns would show.
    TFrmModeloLivroE::EscolheArquivo = [](const QString&) {
        return QStringLiteral("/modelos/do/cartorio/Cert_Interdicao_Curatela_Definitiva.dot");
    };
    m->cxButtonArqCertidao->click();
    m->RdBtnLivroE->setChecked(true);
    Foto(*m, "livroe_modelo_dados");
    m->ActnGravar->trigger();
    ASSERT_EQ(m->go_Operacao, opConsulta) << Textos().join("|").toStdString();
    // In SQL a null operand makes the whole concatenation null, so this single comparison also
    // proves that none of the five columns was left empty. The apostrophe in D'ÁVILA checks that
    // the text reaches the statement intact.
    EXPECT_EQ(Escalar("SELECT DESCRICAO || '|' || ARQUIVO_TERMO || '|' || ARQUIVO_CERTIDAO || '|' || STATUS || '|' "
                      "|| TIPODOCUMENTO FROM MODELOLIVROE")
                  .toString()
                  .toStdString(),
              "INTERDIÇÃO E CURATELA DEFINITIVA D'ÁVILA|Termo_Interdicao_Curatela_Definitiva.DOT|"
              "Cert_Interdicao_Curatela_Definitiva.DOT|A|E");
    m->LbldEdtPesquisarPorCadastro->setText("%");
    m->SpdBtnLocalizar->click();
    ASSERT_EQ(m->CDSConsulta().QuantidadeRegistros(), 1);
    Foto(*m, "livroe_modelo_consulta");
    const QString modelos = Listagem(*m, "livroe_modelo_listagem");
    // Each value is sought whole, so a name wrapped onto a second line or cut at the column's edge
    // is not found.
    for (const char* linha : {"Termo_Interdicao_Curatela_Definitiva.DOT", "Cert_Interdicao_Curatela_Definitiva.DOT",
                              "INTERDIÇÃO E CURATELA DEFINITIVA D'ÁVILA"})
        EXPECT_TRUE(modelos.contains(QString::fromUtf8(linha))) << linha << "\n" << modelos.toStdString();

    auto* t = dynamic_cast<TFrmTipoRegLivroE*>(AbreAba("ActnTipoRegistroLivroE"));
    ASSERT_NE(t, nullptr) << Textos().join("|").toStdString();
    EXPECT_EQ(Tag(t), 307);
    t->ActnIncluir->trigger();
    ASSERT_EQ(t->go_Operacao, opInclusao) << Textos().join("|").toStdString();
    // The code is already on the screen before saving; the row read after ActnGravar must carry
    // the same 4.
    EXPECT_EQ(t->LblEdtCodigo->text(), "4");
    t->findChild<TQZ_TextEdit*>("QZ_TextEdit_Descricao")->setText("INTERDIÇÃO E CURATELA DEFINITIVA D'ÁVILA");
    // The query needs no filter because the search above found a single model.
    const QString codigo = Escalar("SELECT CODMODELOLIVROE FROM MODELOLIVROE").toString();
    // The look-up panel is given the code alone, and the saved type must hold it in
    // CODMODELOLIVROE.
    t->findChild<TPnlPesquisa*>("PnlPesquisaModelo")->MostraDados(codigo);
    Foto(*t, "livroe_tipo_dados");
    t->ActnGravar->trigger();
    ASSERT_EQ(t->go_Operacao, opConsulta) << Textos().join("|").toStdString();
    // PADRAO is never touched by the test, so N is what the form stores by itself.
    EXPECT_EQ(Escalar("SELECT CODREGSENT || '|' || PADRAO || '|' || CODMODELOLIVROE FROM TIPO_REGSENTENCA").toString(),
              "4|N|" + codigo);
    t->LbldEdtPesquisarPorCadastro->setText("%");
    t->SpdBtnLocalizar->click();
    ASSERT_EQ(t->CDSConsulta().QuantidadeRegistros(), 1);
    Foto(*t, "livroe_tipo_consulta");
    const QString tipos = Listagem(*t, "livroe_tipo_listagem");
    EXPECT_TRUE(tipos.contains(QString::fromUtf8("INTERDIÇÃO E CURATELA DEFINITIVA D'ÁVILA"))) << tipos.toStdString();
}

}  // namespace
