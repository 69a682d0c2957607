/*
 * Drives the scanning, viewing and PDF forms through their widgets, as a clerk would, and checks
 * what reaches the database, the store and the messages. The entry points show a form by way of
 * the ExibeModal hook; a lambda put there shows the form, clicks through it and returns a result,
 * so no modal loop waits for input. The file dialog, the scanner's dialog and the opening of files
 * are replaced by hooks too. Clicks act at once, but the file lists fill in the background, so a
 * test waits with EsperaArquivos before it selects a file.
 */
#include "documents/ged/DigitalizacaoGED.h"
#include "documents/ged/DocumentosRegistroGED.h"
#include "documents/ged/FrmGED_Digitalizacao.h"
#include "documents/ged/FrmGED_Visualizacao.h"
#include "documents/ged/FrmVisualizaPDF.h"
#include "documents/ged/GED_DocumentoCTR.h"
#include "documents/ged/ScanDoc.h"

#include "core/data/DataSetMemoria.h"
#include "core/system/PdfImagens.h"
#include "shell/controls/QZ_TextEdit.h"
#include "tests/documents/ged/ComBancoGED.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QListView>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QPdfDocument>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>

#include <gtest/gtest.h>

namespace {

// Finds a widget by object name at any depth. EXPECT_NE records the failure without stopping, so a
// null pointer can be returned and the caller has to cope with it.
template <class T>
T* Filho(QWidget& p_Form, const char* p_Nome)
{
    T* w = p_Form.findChild<T*>(QString::fromLatin1(p_Nome));
    EXPECT_NE(w, nullptr) << p_Nome;
    return w;
}

// Qt ignores a click on a disabled button, so a step without effect may mean that the form has the
// button disabled.
void Clica(QWidget& p_Form, const char* p_Botao)
{
    if (auto* b = Filho<QAbstractButton>(p_Form, p_Botao))
        b->click();
}

// The file lists read their folder in the background: wait until the view
// shows p_Quantos files.
bool EsperaArquivos(QListView* p_Lista, int p_Quantos)
{
    QElapsedTimer t;
    t.start();
    auto* modelo = qobject_cast<QFileSystemModel*>(p_Lista->model());
    while (t.elapsed() < 5000) {
        // The model's reader thread hands its results over through the event loop; without this
        // call the count would not change however long the loop ran.
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        // Counted under the view's root index, since the model also holds the folders above the
        // one shown.
        if (modelo->rowCount(p_Lista->rootIndex()) == p_Quantos)
            return true;
    }
    return false;
}

// Makes the file current by its path under the model's root, not by row, so the sort order does
// not matter. A failed ASSERT leaves this helper only; the caller goes on with the selection
// unchanged.
void Seleciona(QListView* p_Lista, const QString& p_Arquivo)
{
    auto* modelo = qobject_cast<QFileSystemModel*>(p_Lista->model());
    const QModelIndex i = modelo->index(QDir(modelo->rootPath()).filePath(p_Arquivo));
    ASSERT_TRUE(i.isValid()) << p_Arquivo.toStdString();
    p_Lista->setCurrentIndex(i);
}

// Adds hooks in place of the clerk's dialogs, and helpers that take one document or a whole
// session through the scanning form. Sessions of one test share the database, so a later one sees
// what an earlier one saved.
class FormulariosGED : public TTesteComGED {
protected:
    void SetUp() override
    {
        TTesteComGED::SetUp();
        Configura();
        ConfiguraSaneTeste(true);
        RegistraFormulariosGED();
        m_Abertos.clear();
        DocumentosGED::AbreArquivo = [this](const QString& a) { m_Abertos << a; };
        // Runs during the click on the import button and returns the m_Escolhido of that moment,
        // so a test has to set the path before clicking.
        TFrmGED_Digitalizacao::EscolheArquivo = [this](QFileDialog&) { return m_Escolhido; };
        // The configuration asks for the device's dialog: its defaults are taken.
        m_DialogosScanner = 0;
        // Counts and answers in one: the counter is above 0 from the first call on, so the dialog
        // counts as accepted and the options stay as they came.
        TScanDoc::DialogoOpcoes = [this](TOpcoesDispositivo&) { return ++m_DialogosScanner > 0; };
    }
    void TearDown() override
    {
        // These hooks outlive the test, while their lambdas refer to the fixture or to locals of a
        // test body. They are put back so that no later call reaches objects that are gone; the
        // dialogs run with exec() again.
        DocumentosGED::ExibeModal = [](QDialog& f) { return f.exec(); };
        TFrmGED_Digitalizacao::EscolheArquivo = nullptr;
        TScanDoc::DialogoOpcoes = nullptr;
        TTesteComGED::TearDown();
    }
    // QFile's destructor flushes and closes the file on return, so the caller can use the path at
    // once.
    QString Origem(const QString& p_Nome, const QByteArray& p_Bytes)
    {
        const QString caminho = Pasta() + p_Nome;
        QFile f(caminho);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(p_Bytes);
        return caminho;
    }
    // A new document through the form's fields: type by description, name,
    // then the import of a file with the given bytes.
    void ImportaNovo(TFrmGED_Digitalizacao& f, const QString& p_Tipo, const QString& p_Nome, const QByteArray& p_Bytes)
    {
        // Type before name: choosing the book page can fill in the suggested name, which would
        // replace one typed earlier.
        f.CmbBxTipoDocumento->setCurrentIndex(f.CmbBxTipoDocumento->findText(p_Tipo));
        f.QZ_TextEdit_NomeDoc->setText(p_Nome);
        m_Escolhido = Origem("origem.pdf", p_Bytes);
        Clica(f, "BtnImportar");
    }
    // Opens the scanning form for birth 345 through the entry point; p_Dirige
    // drives it in place of the clerk.
    int AbreDigitalizacao(const std::function<void(TFrmGED_Digitalizacao&)>& p_Dirige, int p_Grupo = 1,
                          bool p_Iniciar = false)
    {
        // The lambda refers to p_Dirige and to this call's own variables, which end with the call.
        // A test that opens another form afterwards has to assign ExibeModal anew first.
        DocumentosGED::ExibeModal = [&](QDialog& d) {
            // The cast to a reference throws std::bad_cast if the entry point opened another form,
            // and gtest reports that as a failure.
            auto& f = dynamic_cast<TFrmGED_Digitalizacao&>(d);
            f.show();
            p_Dirige(f);
            // No exec() runs here, so the code left by closing the form is read from result(), the
            // value exec() would have returned.
            return f.result();
        };
        return AbreDigitalizacaoGED(p_Grupo, "345", "7", "Nome: JOSE DA SILVA", "Livro A-1, folha 2, termo 3",
                                    "LIVRO A-1 FL 2 T 3", p_Iniciar);
    }
    QStringList Titulos()
    {
        QStringList t;
        // A record without documents gives a null dataset and so an empty list. The last argument
        // keeps that case free of a message, which leaves the recorded ones undisturbed. Titles
        // come in the order of the descriptions.
        if (auto ds = CarregaDocumentosRegistroGED("345", 1, "S", "S", false))
            for (ds->Primeiro(); !ds->Fim(); ds->Proximo())
                t << ds->CampoPorNome("TITULO_ARQUIVO").ComoTexto();
        return t;
    }

    QString m_Escolhido;
    QStringList m_Abertos;
    int m_DialogosScanner = 0;
};

TEST_F(FormulariosGED, AScannedAndAnImportedDocumentAreSavedListedAndFetched)
{
    const int codigo = AbreDigitalizacao([&](TFrmGED_Digitalizacao& f) {
        EXPECT_EQ(f.LblTitulo1->text(), " Nome: JOSE DA SILVA");
        EXPECT_EQ(f.PgCntrlDigitalizacao->currentWidget(), f.TbShtOpcao);
        EXPECT_FALSE(f.RdBtnNovoDocumento->isChecked() || f.RdBtnAtualizarExistente->isChecked());
        EXPECT_FALSE(f.BtnExcluirArquivo->isEnabled());
        f.RdBtnNovoDocumento->click();
        Clica(f, "BtnAvancarInicio");
        EXPECT_EQ(f.PgCntrlDigitalizacao->currentWidget(), f.TbShtDigitalizacao);
        // The book page is offered with the suggested name.
        EXPECT_EQ(f.CmbBxTipoDocumento->currentText(), "LIVRO DE REGISTRO");
        EXPECT_EQ(f.QZ_TextEdit_NomeDoc->text(), "LIVRO A-1 FL 2 T 3");
        f.QZ_ValidadorNum_DPI->setValue(50);
        f.QZ_ValidadorNum_QtdPaginas->setValue(1);
        EXPECT_TRUE(f.QZ_CheckBox_InterfaceScan->isChecked());
        Clica(f, "BtnDigitalizar");
        EXPECT_EQ(m_DialogosScanner, 1);
        // A failed ASSERT in here ends the lambda, not the test; the checks after
        // AbreDigitalizacao still run.
        ASSERT_EQ(f.gvo_ListaDeDocumentos.size(), 1u);
        EXPECT_EQ(f.CmbBxTipoDocumento->currentIndex(), 0);  // ready for the next one
        ImportaNovo(f, "CERTIDÃO", "CERTIDAO DOS PAIS", "%PDF importado");
        ASSERT_EQ(f.gvo_ListaDeDocumentos.size(), 2u);
        ASSERT_TRUE(EsperaArquivos(f.ShlLstVwPastaGED, 2));
        EXPECT_TRUE(f.BtnExcluirArquivo->isEnabled());
        Clica(f, "BtnGravar");
        EXPECT_FALSE(f.isVisible());
    });
    // 1 for the scanned book page plus 2 for the document of another type; ResultCodes goes
    // through the sums.
    EXPECT_EQ(codigo, 3);
    ASSERT_FALSE(Gravador().mensagens.isEmpty());
    EXPECT_EQ(Gravador().mensagens.last().numero, 15);
    EXPECT_EQ(Gravador().mensagens.last().intervaloMs, 5000);
    EXPECT_EQ(Titulos(), QStringList({"CERTIDAO DOS PAIS_v1", "LIVRO A-1 FL 2 T 3_v1"}));
    EXPECT_TRUE(QFileInfo::exists(Loja() + "NASC/0000001/GED_1_1.PDF"));
    EXPECT_EQ(Conteudo(Loja() + "NASC/0000001/GED_2_1.PDF"), "%PDF importado");
    EXPECT_TRUE(QDir(Pasta() + "TEMP/GED").entryList(QDir::Files).isEmpty());

    // The viewing form lists both; the ticked one is fetched.
    DocumentosGED::ExibeModal = [&](QDialog& d) {
        auto& v = dynamic_cast<TFrmGED_Visualizacao&>(d);
        v.show();
        EXPECT_EQ(v.ChkLstBxDocumentos->count(), 2);
        v.ChkLstBxDocumentos->item(0)->setCheckState(Qt::Checked);
        Clica(v, "BtnVisualizar");
        EXPECT_EQ(QDir(Pasta() + "TEMP/GED").entryList(QDir::Files), QStringList{"CERTIDAO DOS PAIS_v1.PDF"});
        EXPECT_TRUE(EsperaArquivos(v.ShlLstVwPastaGED, 1));
        return 0;
    };
    AbreVisualizacaoGED(1, "345", "", "");
    // With two documents on the record, fetching one by its tick does not open it. A record's lone
    // document is opened, as a later test shows.
    EXPECT_TRUE(m_Abertos.isEmpty());
}

TEST_F(FormulariosGED, ANewVersionOfAnExistingDocument)
{
    AbreDigitalizacao([&](TFrmGED_Digitalizacao& f) {
        f.RdBtnNovoDocumento->click();
        Clica(f, "BtnAvancarInicio");
        ImportaNovo(f, "CERTIDÃO", "CERTIDAO DOS PAIS", "versao 1");
        Clica(f, "BtnGravar");
    });
    const int codigo = AbreDigitalizacao([&](TFrmGED_Digitalizacao& f) {
        f.RdBtnAtualizarExistente->click();
        Clica(f, "BtnAvancarInicio");
        EXPECT_EQ(f.PgCntrlTipoDigitalizacao->currentWidget(), f.TbShtAtualizar);
        ASSERT_TRUE(EsperaArquivos(f.ShlLstVwPastaGED_Existentes, 1));
        // Without a choice of the existing document nothing happens.
        Gravador().Limpa();
        // m_Escolhido still names the first session's file, so the refusal comes from the missing
        // selection and not from an empty path.
        Clica(f, "BtnImportar");
        ASSERT_EQ(Gravador().mensagens.size(), 1);
        EXPECT_EQ(Gravador().mensagens[0].texto, "Selecione o documento existente a ser atualizado.");
        Seleciona(f.ShlLstVwPastaGED_Existentes, "CERTIDAO DOS PAIS_v1.PDF");
        m_Escolhido = Origem("nova.pdf", "versao 2");
        Clica(f, "BtnImportar");
        ASSERT_EQ(f.gvo_ListaDeDocumentos.size(), 1u);
        EXPECT_EQ(f.gvo_ListaDeDocumentos[0]->ACAO_TEMP, "A");
        // The id was found from the selected file: CERTIDAO DOS PAIS_v1.PDF leads back to document
        // 1, whose next version this becomes.
        EXPECT_EQ(f.gvo_ListaDeDocumentos[0]->IDDOC_TEMP, 1);
        Clica(f, "BtnGravar");
    });
    EXPECT_EQ(codigo, 0);  // a new version is not a new document
    EXPECT_EQ(Titulos(), QStringList{"CERTIDAO DOS PAIS_v2"});
    EXPECT_EQ(Escalar("SELECT MAX(VERSAO) FROM GED_VERSAO_DOC WHERE IDGED_DOCUMENTO = 1").toInt(), 2);
    EXPECT_EQ(Conteudo(Loja() + "NASC/0000001/GED_1_2.PDF"), "versao 2");
    EXPECT_EQ(Conteudo(Loja() + "NASC/0000001/GED_1_1.PDF"), "versao 1");
}

TEST_F(FormulariosGED, ResultCodes)
{
    struct Caso {
        const char* nome;
        QStringList tipos;  // imported, in order; empty: cancelled
        int codigo;
    };
    // The code adds 1 if a book page was saved and 2 if another type was, so both together give 3
    // and a cancelled form gives 0.
    const Caso casos[] = {
        {"cancelled", {}, 0},
        {"the book page", {"LIVRO DE REGISTRO"}, 1},
        {"another type", {"CERTIDÃO"}, 2},
        {"both", {"LIVRO DE REGISTRO", "DECLARAÇÃO"}, 3},
    };
    // Counts on across the cases, because they save to the same record and a name already stored
    // would be refused: the saving cases use DOC 1, then DOC 2, then DOC 3 and DOC 4.
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Gravador().Limpa();
        const int codigo = AbreDigitalizacao([&](TFrmGED_Digitalizacao& f) {
            f.RdBtnNovoDocumento->click();
            Clica(f, "BtnAvancarInicio");
            for (const QString& tipo : c.tipos)
                ImportaNovo(f, tipo, "DOC " + QString::number(++n), "x");
            if (c.tipos.isEmpty()) {
                // Esc asks first; "No" keeps the form open.
                Gravador().Responde(RESP_NAO);
                // sendEvent returns after the key was handled, so the question and the still
                // visible form can be checked right away.
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(&f, &esc);
                EXPECT_TRUE(f.isVisible());
                ASSERT_FALSE(Gravador().mensagens.isEmpty());
                EXPECT_EQ(Gravador().mensagens.last().texto, "Cancelar digitalização?");
                Gravador().Responde(RESP_SIM);
                Clica(f, "BtnCancelar");
            } else {
                Clica(f, "BtnGravar");
            }
            EXPECT_FALSE(f.isVisible());
        });
        EXPECT_EQ(codigo, c.codigo);
    }
}

TEST_F(FormulariosGED, ADeletionBeforeSavingLeavesOnlyTheOther)
{
    AbreDigitalizacao([&](TFrmGED_Digitalizacao& f) {
        f.RdBtnNovoDocumento->click();
        Clica(f, "BtnAvancarInicio");
        ImportaNovo(f, "CERTIDÃO", "PRIMEIRO", "1");
        ImportaNovo(f, "CERTIDÃO", "SEGUNDO", "2");
        ASSERT_TRUE(EsperaArquivos(f.ShlLstVwPastaGED, 2));
        // Working files carry the plain name and the source's extension, as in PRIMEIRO.pdf; the
        // version suffix appears on fetched files such as UNICO_v1.PDF.
        Seleciona(f.ShlLstVwPastaGED, "PRIMEIRO.pdf");
        Gravador().Responde(RESP_SIM);
        Clica(f, "BtnExcluirArquivo");
        // The entry is marked and not erased, so positions in the list stay as they were while the
        // file leaves the folder view.
        EXPECT_TRUE(f.gvo_ListaDeDocumentos[0]->DELETADO);
        EXPECT_FALSE(f.gvo_ListaDeDocumentos[1]->DELETADO);
        ASSERT_TRUE(EsperaArquivos(f.ShlLstVwPastaGED, 1));
        Clica(f, "BtnGravar");
    });
    EXPECT_EQ(Titulos(), QStringList{"SEGUNDO_v1"});
}

TEST_F(FormulariosGED, SavingWithOnlyADeletedDocumentLeftIsRefused)
{
    AbreDigitalizacao([&](TFrmGED_Digitalizacao& f) {
        f.RdBtnNovoDocumento->click();
        Clica(f, "BtnAvancarInicio");
        ImportaNovo(f, "CERTIDÃO", "PRIMEIRO", "1");
        // Waiting for one file first matters: a folder not yet read also counts 0 rows, and the
        // wait for 0 below could otherwise succeed too early.
        ASSERT_TRUE(EsperaArquivos(f.ShlLstVwPastaGED, 1));
        Seleciona(f.ShlLstVwPastaGED, "PRIMEIRO.pdf");
        Gravador().Responde(RESP_SIM);
        Clica(f, "BtnExcluirArquivo");
        ASSERT_TRUE(EsperaArquivos(f.ShlLstVwPastaGED, 0));
        Gravador().Limpa();
        // The list still holds the marked entry, so its size alone would let the save through; the
        // form has to take DELETADO into account.
        Clica(f, "BtnGravar");
        ASSERT_EQ(Gravador().mensagens.size(), 1);
        EXPECT_EQ(Gravador().mensagens[0].texto, "Não há arquivos digitalizados para salvar.");
        EXPECT_TRUE(f.isVisible());
        // The refused save left the form open, so the lambda closes it itself, with nothing
        // stored.
        f.reject();
    });
    EXPECT_TRUE(Titulos().isEmpty());
}

TEST_F(FormulariosGED, NamesTheFormRefuses)
{
    AbreDigitalizacao([&](TFrmGED_Digitalizacao& f) {
        f.RdBtnNovoDocumento->click();
        Clica(f, "BtnAvancarInicio");
        ImportaNovo(f, "CERTIDÃO", "JA USADO", "1");
        struct Caso {
            QString tipo, nome, mensagem;
        };
        const QString invalido =
            "O nome do documento não pode conter os caracteres /\\:*?\"<>| nem caracteres de controle.";
        // Each row breaks one rule and meets the others, so the message tells which check stopped
        // it. Three blanks count as no name, ..\RG fails for its backslash, and JA USADO clashes
        // with the import above.
        const Caso casos[] = {
            {"< Selecione >", "RG", "Informe o Tipo de Documento"},
            {"CERTIDÃO", "   ", "Informe uma descrição para o documento"},
            {"CERTIDÃO", "RG/PAI", invalido},
            {"CERTIDÃO", "..\\RG", invalido},
            {"CERTIDÃO", "JA USADO", "Nome de documento já informado para este Tipo de Documento"},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome.toStdString());
            Gravador().Limpa();
            ImportaNovo(f, c.tipo, c.nome, "x");
            ASSERT_EQ(Gravador().mensagens.size(), 1);
            EXPECT_EQ(Gravador().mensagens[0].texto, c.mensagem);
        }
        EXPECT_EQ(f.gvo_ListaDeDocumentos.size(), 1u);
        Gravador().Limpa();
        f.QZ_ValidadorNum_QtdPaginas->setValue(0);
        // Type and name are valid here, which leaves the page count of 0 as the reason for the
        // refusal.
        f.CmbBxTipoDocumento->setCurrentIndex(f.CmbBxTipoDocumento->findText("CERTIDÃO"));
        f.QZ_TextEdit_NomeDoc->setText("OUTRO");
        Clica(f, "BtnDigitalizar");
        ASSERT_EQ(Gravador().mensagens.size(), 1);
        EXPECT_EQ(Gravador().mensagens[0].texto, "Informe a quantidade de páginas do documento.");
        f.reject();
    });
}

TEST_F(FormulariosGED, TheStartPageAndTheBookPageSuggestion)
{
    // Asked to start on the scanning page, the form stays on the choice
    // page while the option group is enabled: the reset leaves no choice.
    AbreDigitalizacao(
        [&](TFrmGED_Digitalizacao& f) {
            EXPECT_EQ(f.PgCntrlDigitalizacao->currentWidget(), f.TbShtOpcao);
            EXPECT_EQ(f.gv_IniciarNaTelaDigitalizacao, "S");
            Gravador().Limpa();
            Clica(f, "BtnAvancarInicio");
            ASSERT_EQ(Gravador().mensagens.size(), 1);
            EXPECT_EQ(Gravador().mensagens[0].texto, "Escolha uma opção de digitalização.");
            f.reject();
        },
        1, true);
    // Type 1 for a record of group 9 leaves the name as it was.
    AbreDigitalizacao(
        [&](TFrmGED_Digitalizacao& f) {
            f.RdBtnNovoDocumento->click();
            Clica(f, "BtnAvancarInicio");
            EXPECT_EQ(f.QZ_TextEdit_NomeDoc->text(), "");
            // QComboBox signals a change only when the index differs. Choosing CERTIDÃO first
            // makes the later move to the book page a real change, so the form gets its chance to
            // replace the name.
            f.CmbBxTipoDocumento->setCurrentIndex(f.CmbBxTipoDocumento->findText("CERTIDÃO"));
            f.QZ_TextEdit_NomeDoc->setText("MEU NOME");
            f.CmbBxTipoDocumento->setCurrentIndex(f.CmbBxTipoDocumento->findText("LIVRO DE REGISTRO"));
            EXPECT_EQ(f.QZ_TextEdit_NomeDoc->text(), "MEU NOME");
            f.reject();
        },
        9);
    // Updating a record without documents.
    AbreDigitalizacao([&](TFrmGED_Digitalizacao& f) {
        f.RdBtnAtualizarExistente->click();
        Gravador().Limpa();
        Clica(f, "BtnAvancarInicio");
        ASSERT_EQ(Gravador().mensagens.size(), 1);
        EXPECT_EQ(Gravador().mensagens[0].texto, "Não há documentos para atualizar");
        f.reject();
    });
}

TEST_F(FormulariosGED, TheViewingFormWithOneDocumentOrNone)
{
    // None: the message, and the form closes by itself.
    bool fechou = false;
    DocumentosGED::ExibeModal = [&](QDialog& d) {
        d.show();
        // Lets a close that was queued during show() take effect before the visibility is read.
        QApplication::processEvents();
        fechou = !d.isVisible();
        return d.result();
    };
    AbreVisualizacaoGED(1, "345", "", "");
    EXPECT_TRUE(fechou);
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, "Nenhum arquivo digitalizado para este registro.");

    // One: it is fetched and opened at once, and showing the form again
    // adds no title.
    AbreDigitalizacao([&](TFrmGED_Digitalizacao& f) {
        f.RdBtnNovoDocumento->click();
        Clica(f, "BtnAvancarInicio");
        ImportaNovo(f, "CERTIDÃO", "UNICO", "o unico");
        Clica(f, "BtnGravar");
    });
    DocumentosGED::ExibeModal = [&](QDialog& d) {
        auto& v = dynamic_cast<TFrmGED_Visualizacao&>(d);
        v.show();
        v.hide();
        v.show();
        EXPECT_EQ(v.ChkLstBxDocumentos->count(), 1);
        EXPECT_EQ(v.ChkLstBxDocumentos->item(0)->checkState(), Qt::Checked);
        return 0;
    };
    AbreVisualizacaoGED(1, "345", "", "");
    // A single entry although the form was shown twice: the second show did not open the file
    // again.
    EXPECT_EQ(m_Abertos, QStringList{Pasta() + "TEMP/GED/UNICO_v1.PDF"});
    EXPECT_EQ(Conteudo(m_Abertos.value(0)), "o unico");
}

TEST_F(FormulariosGED, ThePropertiesOfAFetchedDocument)
{
    AbreDigitalizacao([&](TFrmGED_Digitalizacao& f) {
        f.RdBtnNovoDocumento->click();
        Clica(f, "BtnAvancarInicio");
        ImportaNovo(f, "CERTIDÃO", "CERTIDAO", "c");
        Clica(f, "BtnGravar");
    });
    QStringList rotulos;
    AbreDigitalizacao([&](TFrmGED_Digitalizacao& f) {
        Gravador().Limpa();
        Clica(f, "BtnPropriedadesDocumento");
        ASSERT_EQ(Gravador().mensagens.size(), 1);
        EXPECT_EQ(Gravador().mensagens[0].texto, "Nenhum documento selecionado.");
        // Brings the stored documents into the list of existing ones, where one can then be
        // selected.
        Clica(f, "BtnMostrarDocExistente");
        ASSERT_TRUE(EsperaArquivos(f.ShlLstVwPastaGED_Existentes, 1));
        Seleciona(f.ShlLstVwPastaGED_Existentes, "CERTIDAO_v1.PDF");
        DocumentosGED::ExibeModal = [&](QDialog& p) {
            for (const char* n : {"LblNomeArquivo", "LblVersao", "LblOrigem", "LblUsuario"})
                rotulos << Filho<QLabel>(p, n)->text();
            EXPECT_FALSE(Filho<QLabel>(p, "LblDataCriacao")->text().isEmpty());
            return 1;
        };
        Clica(f, "BtnPropriedadesDocumento");
        f.reject();
    });
    EXPECT_EQ(rotulos, QStringList({"CERTIDAO", "1", "I", "7"}));
}

TEST_F(FormulariosGED, AFetchedPdfOpensInTheProgramsViewerAndOtherFilesOnTheDesktop)
{
    // A two-page PDF and a text file, saved for the record.
    QStringList paginas;
    for (int i = 0; i < 2; ++i) {
        QImage pagina(200, 280, QImage::Format_Grayscale8);
        pagina.fill(i == 0 ? 40 : 200);
        paginas << Pasta() + QString("P%1.TIF").arg(i);
        ASSERT_TRUE(pagina.save(paginas.last(), "TIFF"));
    }
    ASSERT_TRUE(ConverteImagensParaPDF(paginas, Pasta() + "duas.pdf"));
    QFile pdf(Pasta() + "duas.pdf");
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytesPdf = pdf.readAll();
    AbreDigitalizacao([&](TFrmGED_Digitalizacao& f) {
        f.RdBtnNovoDocumento->click();
        Clica(f, "BtnAvancarInicio");
        ImportaNovo(f, "CERTIDÃO", "A CERTIDAO", bytesPdf);
        // Done field by field, because ImportaNovo names its source origem.pdf and the .txt
        // extension matters for how the file is opened later.
        f.CmbBxTipoDocumento->setCurrentIndex(f.CmbBxTipoDocumento->findText("DECLARAÇÃO"));
        f.QZ_TextEdit_NomeDoc->setText("B DECLARACAO");
        m_Escolhido = Origem("declaracao.txt", "texto");
        Clica(f, "BtnImportar");
        Clica(f, "BtnGravar");
    });
    ASSERT_EQ(Titulos(), QStringList({"A CERTIDAO_v1", "B DECLARACAO_v1"}));

    DocumentosGED::ExibeModal = [&](QDialog& d) {
        auto& v = dynamic_cast<TFrmGED_Visualizacao&>(d);
        v.show();
        for (int i = 0; i < v.ChkLstBxDocumentos->count(); ++i)
            v.ChkLstBxDocumentos->item(i)->setCheckState(Qt::Checked);
        Clica(v, "BtnVisualizar");
        // The paths below are looked up in this model, so the files should have arrived in it
        // first.
        EXPECT_TRUE(EsperaArquivos(v.ShlLstVwPastaGED, 2));
        auto* modelo = qobject_cast<QFileSystemModel*>(v.ShlLstVwPastaGED->model());
        // Emitting activated stands in for a double click or Enter on the file. The extension is
        // in capitals after the fetch: declaracao.txt comes back as B DECLARACAO_v1.TXT.
        for (const char* nome : {"A CERTIDAO_v1.PDF", "B DECLARACAO_v1.TXT"})
            emit v.ShlLstVwPastaGED->activated(modelo->index(Pasta() + "TEMP/GED/" + nome));
        // Looked for among the form's children, so the viewer is found only if it was created
        // under the form, which then also owns it.
        auto* visor = v.findChild<TFrmVisualizaPDF*>();
        // EXPECT with a guard instead of ASSERT: this lambda returns an int, and ASSERT compiles
        // only in functions returning void.
        EXPECT_NE(visor, nullptr);
        if (visor) {
            EXPECT_TRUE(visor->isVisible());
            EXPECT_EQ(visor->Documento->pageCount(), 2);
            EXPECT_EQ(visor->windowTitle(), "A CERTIDAO_v1");
        }
        return 0;
    };
    AbreVisualizacaoGED(1, "345", "", "");
    // The text file alone went to AbreArquivo; the PDF was shown by the viewer.
    EXPECT_EQ(m_Abertos, QStringList{Pasta() + "TEMP/GED/B DECLARACAO_v1.TXT"});

    // A file that is no PDF is refused by the viewer with its message.
    Gravador().Limpa();
    // The name ends in .pdf but the bytes are plain text, so the refusal rests on the content and
    // not on the extension.
    EXPECT_FALSE(TFrmVisualizaPDF::Mostra(Origem("falso.pdf", "nao sou pdf")));
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_TRUE(Gravador().mensagens[0].texto.startsWith("Não foi possível abrir o documento:"));
}

}  // namespace
