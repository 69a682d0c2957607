/*
 * Implements the viewing dialog and the small properties dialog, and registers the module's forms.
 * The viewing form empties the working folder when built, loads the record and its documents on
 * first show, and copies the ticked documents into that folder, where a file list opens them. The
 * data set gvo_ConsDoc serves the tick list, the copying and the properties button alike.
 * gv_ChaveDUXOR and gv_GrupoDocumento must be set before the first show, because Ativa reads them
 * then. Ending the dialog empties the folder again.
 */
#include "documents/ged/FrmGED_Visualizacao.h"

#include "core/data/DataSetMemoria.h"
#include "core/state/InfoConexao.h"
#include "core/system/ArquivosPastas.h"
#include "core/system/Log.h"
#include "core/widgets/RegistroFormularios.h"
#include "documents/ged/DigitalizacaoGED.h"
#include "documents/ged/DocumentosRegistroGED.h"
#include "documents/ged/FrmGED_Digitalizacao.h"
#include "documents/ged/FrmVisualizaPDF.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// p_Texto must be UTF-8: the messages hold accented letters, and "Visualização" would be garbled
// if read in another encoding.
void Log(const char* p_Texto)
{
    GravaLog(QString::fromUtf8(p_Texto), TInfoConexao::LogAtivo);
}

}  // namespace

void TFrmGED_Visualizacao::Registra()
{
    RegistraClasseFormulario<TFrmGED_Visualizacao>(QStringLiteral("TFrmGED_Visualizacao"));
}

TFrmGED_Visualizacao::TFrmGED_Visualizacao(QWidget* p_Dono)
    : TFrmGEDParametros(p_Dono)
{
    setObjectName(QStringLiteral("FrmGED_Visualizacao"));
    setWindowTitle(QStringLiteral("GED - Visualização"));
    resize(924, 622);
    Log("GED - Form GED_Visualização - OnCreate.");
    const QString pasta = PastasTrabalhoGED::Ged();
    // Files left in the folder from earlier use would otherwise be listed beside this record's
    // documents. done() clears the same folder at the other end.
    ApagaArquivosPasta(pasta, QStringLiteral("*.*"));

    QGroupBox* registro = CriaPainelRegistro();

    auto* documentos = new QGroupBox(QStringLiteral("DOCUMENTOS PARA VISUALIZAÇÃO"), this);
    ChkLstBxDocumentos = new QListWidget(documentos);
    ChkLstBxDocumentos->setObjectName(QStringLiteral("ChkLstBxDocumentos"));
    BtnVisualizar = new QPushButton(QStringLiteral("&Visualizar"), documentos);
    BtnVisualizar->setObjectName(QStringLiteral("BtnVisualizar"));
    auto* lDocumentos = new QVBoxLayout(documentos);
    lDocumentos->addWidget(new QLabel(QStringLiteral("Marque um ou mais documentos para visualizar"), documentos));
    lDocumentos->addWidget(ChkLstBxDocumentos);
    lDocumentos->addWidget(BtnVisualizar);

    // m_Modelo belongs to this list; the activated handler below uses it to turn the chosen row
    // into a file path.
    ShlLstVwPastaGED = CriaListaArquivos(this, "ShlLstVwPastaGED", pasta, m_Modelo);
    BtnPropriedadesDocumento = new QPushButton(QStringLiteral("&Propriedades"), this);
    BtnPropriedadesDocumento->setObjectName(QStringLiteral("BtnPropriedadesDocumento"));

    auto* arquivos = new QVBoxLayout;
    arquivos->addWidget(ShlLstVwPastaGED);
    arquivos->addWidget(BtnPropriedadesDocumento);
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(documentos, 1);
    corpo->addLayout(arquivos, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("GED - VISUALIZAÇÃO"), this));
    layout->addWidget(registro);
    layout->addLayout(corpo);

    connect(BtnVisualizar, &QPushButton::clicked, this, &TFrmGED_Visualizacao::Visualizar);
    // The lambda calls get() at each click. The data set is only loaded on first show, so a
    // pointer taken here in the constructor would still be null.
    connect(BtnPropriedadesDocumento, &QPushButton::clicked, this,
            [this] { MostraPropriedadesDocumentoGED(gvo_ConsDoc.get(), ShlLstVwPastaGED); });
    // Opening a listed file: a PDF in the program's own viewer, any other
    // type with the program the desktop associates with it.
    connect(ShlLstVwPastaGED, &QListView::activated, this, [this](const QModelIndex& i) {
        const QString arquivo = m_Modelo->filePath(i);
        // Only the part after the last dot counts, in either case: "laudo.Pdf" goes to the
        // program's viewer, while "laudo.pdf.txt" has the suffix "txt" and goes to the desktop's
        // program.
        if (QFileInfo(arquivo).suffix().compare(QLatin1String("PDF"), Qt::CaseInsensitive) == 0)
            TFrmVisualizaPDF::Mostra(arquivo, this);
        else
            DocumentosGED::AbreArquivo(arquivo);
    });
}

// Defined here, where DataSetMemoria.h makes TDataSetMemoria complete, so that the unique pointer
// can delete it.
TFrmGED_Visualizacao::~TFrmGED_Visualizacao() = default;

void TFrmGED_Visualizacao::showEvent(QShowEvent* e)
{
    TFrmGEDParametros::showEvent(e);
    // Coming back from the properties dialog or the viewer adds nothing.
    if (m_Ativado)
        return;
    // Set before Ativa runs, so a show event arriving while it is still working cannot fill the
    // list a second time.
    m_Ativado = true;
    Ativa();
}

// Reads the record, loads its documents and fills the tick list in the order of the data set. It
// appends without clearing the list first, so it relies on showEvent running it once.
void TFrmGED_Visualizacao::Ativa()
{
    Log("GED - Form GED_Visualização - OnActivate.");
    LeRegistro();
    gvo_ConsDoc = CarregaDocumentosRegistroGED(gv_ChaveDUXOR, gv_GrupoDocumento, QStringLiteral("S"),
                                               QStringLiteral("N"), true);
    // A null result means there is no list to show. The deferred reject() ends in done(), so the
    // working folder is emptied on this path too.
    if (!gvo_ConsDoc) {
        Log("GED - Form GED_Visualização - Não definida a lista de documentos.");
        // Closed once the window is up, so a modal wait ends at once too.
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    Log("GED - Form GED_Visualização - Lista de Documentos carregada.");
    for (gvo_ConsDoc->Primeiro(); !gvo_ConsDoc->Fim(); gvo_ConsDoc->Proximo()) {
        auto* item = new QListWidgetItem(gvo_ConsDoc->CampoPorNome(QStringLiteral("TITULO_ARQUIVO")).ComoTexto().trimmed(),
                                         ChkLstBxDocumentos);
        // The row carries the document's id because the visible text is only a trimmed title,
        // which could read the same for two documents.
        item->setData(Qt::UserRole, gvo_ConsDoc->CampoPorNome(QStringLiteral("ID_DOCUMENTO")).ComoInteiro());
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Needed even though nothing is ticked yet: Qt draws the check box only once the item has
        // a check state.
        item->setCheckState(Qt::Unchecked);
    }
    // With exactly one document there is nothing to choose, so it is ticked and copied without a
    // click. With none, or with two or more, the form waits for Visualizar. The copy call here
    // passes true as its fourth argument where Visualizar passes false.
    if (ChkLstBxDocumentos->count() == 1) {
        ChkLstBxDocumentos->item(0)->setCheckState(Qt::Checked);
        if (MarcaSelecaoDocumentoGED(gvo_ConsDoc.get(), ChkLstBxDocumentos))
            CopiaDocumentosSelecionadosGED(gvo_ConsDoc.get(), PastasTrabalhoGED::Ged(), gv_ChaveDUXOR, true, true);
    }
}

// Turns the ticks into a selection on the data set, then copies what is selected into the working
// folder. When MarcaSelecaoDocumentoGED returns false, nothing is copied.
void TFrmGED_Visualizacao::Visualizar()
{
    if (MarcaSelecaoDocumentoGED(gvo_ConsDoc.get(), ChkLstBxDocumentos))
        CopiaDocumentosSelecionadosGED(gvo_ConsDoc.get(), PastasTrabalhoGED::Ged(), gv_ChaveDUXOR, false, true);
}

// Both accept() and reject() come through here, so the copies are cleared whatever the result. The
// base call comes last because it is what ends the dialog.
void TFrmGED_Visualizacao::done(int p_Resultado)
{
    ApagaArquivosPasta(PastasTrabalhoGED::Ged(), QStringLiteral("*.*"));
    TFrmGEDParametros::done(p_Resultado);
}

void TFrmPropriedadesDoc::Registra()
{
    RegistraClasseFormulario<TFrmPropriedadesDoc>(QStringLiteral("TFrmPropriedadesDoc"));
}

TFrmPropriedadesDoc::TFrmPropriedadesDoc(QWidget* p_Dono)
    : QDialog(p_Dono)
{
    setObjectName(QStringLiteral("FrmPropriedadesDoc"));
    setWindowTitle(QStringLiteral("Propriedades do Documento"));
    auto* grupo = new QGroupBox(QStringLiteral("Arquivo"), this);
    auto* form = new QFormLayout(grupo);
    // Adds one captioned row and returns its value label, so each member below is assigned and
    // laid out in one step. The labels start empty. p_Nome is read as Latin-1, which the plain
    // ASCII names satisfy.
    auto rotulo = [&](const char* p_Nome, const QString& p_Legenda) {
        auto* l = new QLabel(grupo);
        l->setObjectName(QString::fromLatin1(p_Nome));
        form->addRow(p_Legenda, l);
        return l;
    };
    LblNomeArquivo = rotulo("LblNomeArquivo", QStringLiteral("Nome"));
    LblVersao = rotulo("LblVersao", QStringLiteral("Versão"));
    LblDataCriacao = rotulo("LblDataCriacao", QStringLiteral("Data Criação"));
    LblOrigem = rotulo("LblOrigem", QStringLiteral("Origem"));
    LblUsuario = rotulo("LblUsuario", QStringLiteral("Usuário"));
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    botoes->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("BtnOk"));
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grupo);
    layout->addWidget(botoes);
}

// Registration happens only when this is called, so it must run before any of these forms is
// requested by class name. A further form in this group needs its own line here.
void RegistraFormulariosGED()
{
    TFrmGED_Digitalizacao::Registra();
    TFrmGED_Visualizacao::Registra();
    TFrmPropriedadesDoc::Registra();
}
