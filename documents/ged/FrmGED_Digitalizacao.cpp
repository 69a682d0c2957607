/*
 * Collects new documents and new versions for one record, by scanning or importing, and saves them
 * together. The constructor empties the working folders and builds two pages, the first showEvent
 * loads parameters, settings and existing documents, and Avancar leads from the option page to the
 * scanning page. Each successful DigitalizarOuImportar adds one entry to gvo_ListaDeDocumentos,
 * whose file waits in the working folder until Gravar stores the list or done discards it. The
 * enabled state of the delete button doubles as the sign that this folder holds files, so it has
 * to be refreshed after each change there.
 */
#include "documents/ged/FrmGED_Digitalizacao.h"

#include "core/data/DMClient.h"
#include "core/data/DataSetMemoria.h"
#include "core/state/ServidorGED.h"
#include "core/system/ArquivosPastas.h"
#include "core/system/Mensagem.h"
#include "core/widgets/CriaComponente.h"
#include "core/widgets/Janelas.h"
#include "core/widgets/RegistroFormularios.h"
#include "documents/ged/DigitalizacaoGED.h"
#include "documents/ged/GED_ConfiguracaoCTR.h"
#include "documents/ged/GED_DocumentoCTR.h"
#include "shell/controls/QZ_TextEdit.h"
#include "users/control/UserControl.h"
#include "users/rights/UCControls.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

void TFrmGED_Digitalizacao::Registra()
{
    RegistraClasseFormulario<TFrmGED_Digitalizacao>(QStringLiteral("TFrmGED_Digitalizacao"));
}

// Only builds and connects: the parameter list is still empty here, because the caller can fill it
// only once the object exists. Whatever depends on the record therefore waits for showEvent.
TFrmGED_Digitalizacao::TFrmGED_Digitalizacao(QWidget* p_Dono)
    : TFrmGEDParametros(p_Dono)
{
    setObjectName(QStringLiteral("FrmGED_Digitalizacao"));
    setWindowTitle(QStringLiteral("DUXOR GED - DIGITALIZAÇÃO"));
    resize(924, 622);
    HelpContext = 0;
    gvo_Configuracao = std::make_unique<TGED_ConfiguracaoCTR>();

    // Working folders, emptied on every opening.
    const QString pastaNovos = PastasTrabalhoGED::Ged(), pastaExistentes = PastasTrabalhoGED::Arquivos();
    ApagaArquivosPasta(pastaNovos, QStringLiteral("*.*"));
    ApagaArquivosPasta(pastaExistentes, QStringLiteral("*.*"));

    auto* cabecalho = new QLabel(QStringLiteral("GED - DIGITALIZAÇÃO"), this);
    BtnGravar = CriaBotao(this, "BtnGravar", QStringLiteral("Gravar"));
    BtnCancelar = CriaBotao(this, "BtnCancelar", QStringLiteral("Cancelar"));

    QGroupBox* registro = CriaPainelRegistro();

    auto* arquivos = new QWidget(this);
    ShlLstVwPastaGED = CriaListaArquivos(arquivos, "ShlLstVwPastaGED", pastaNovos, m_ModeloNovos);
    BtnExcluirArquivo = CriaBotao(arquivos, "BtnExcluirArquivo", QStringLiteral("&Excluir"));
    ShlLstVwPastaGED_Existentes =
        CriaListaArquivos(arquivos, "ShlLstVwPastaGED_Existentes", pastaExistentes, m_ModeloExistentes);
    BtnPropriedadesDocumento = CriaBotao(arquivos, "BtnPropriedadesDocumento", QStringLiteral("&Propriedades"));
    BtnPropriedadesDocumento->setToolTip(QStringLiteral("Mostrar propriedades do documento"));
    auto* lArquivos = new QVBoxLayout(arquivos);
    lArquivos->addWidget(new QLabel(QStringLiteral("   NOVOS DOCUMENTOS"), arquivos));
    lArquivos->addWidget(ShlLstVwPastaGED);
    lArquivos->addWidget(BtnExcluirArquivo);
    lArquivos->addWidget(new QLabel(QStringLiteral("   DOCUMENTOS EXISTENTES"), arquivos));
    lArquivos->addWidget(ShlLstVwPastaGED_Existentes);
    lArquivos->addWidget(BtnPropriedadesDocumento);

    PgCntrlDigitalizacao = new QStackedWidget(this);
    PgCntrlDigitalizacao->setObjectName(QStringLiteral("PgCntrlDigitalizacao"));
    // The pages start without a parent and get one when they are added to their stacked widgets
    // further down. A page created here but never added would have no owner to delete it.
    TbShtOpcao = new QWidget;
    TbShtOpcao->setObjectName(QStringLiteral("TbShtOpcao"));
    RdGrpOpcao = new QGroupBox(QStringLiteral(" Escolha uma opção de digitalização"), TbShtOpcao);
    RdGrpOpcao->setObjectName(QStringLiteral("RdGrpOpcao"));
    RdBtnNovoDocumento = new QRadioButton(QStringLiteral("Novo documento"), RdGrpOpcao);
    RdBtnNovoDocumento->setObjectName(QStringLiteral("RdBtnNovoDocumento"));
    RdBtnAtualizarExistente = new QRadioButton(QStringLiteral("Atualizar existente"), RdGrpOpcao);
    RdBtnAtualizarExistente->setObjectName(QStringLiteral("RdBtnAtualizarExistente"));
    m_Opcoes = new QButtonGroup(this);
    m_Opcoes->addButton(RdBtnNovoDocumento, 0);
    m_Opcoes->addButton(RdBtnAtualizarExistente, 1);
    auto* lOpcoes = new QVBoxLayout(RdGrpOpcao);
    lOpcoes->addWidget(RdBtnNovoDocumento);
    lOpcoes->addWidget(RdBtnAtualizarExistente);
    BtnAvancarInicio = CriaBotao(TbShtOpcao, "BtnAvancarInicio", QStringLiteral("&Avançar"));
    BtnMostrarDocExistente =
        CriaBotao(TbShtOpcao, "BtnMostrarDocExistente", QStringLiteral("&Mostrar Documentos Existentes"));
    auto* lOpcao = new QVBoxLayout(TbShtOpcao);
    lOpcao->addWidget(RdGrpOpcao);
    lOpcao->addWidget(BtnAvancarInicio);
    lOpcao->addWidget(BtnMostrarDocExistente);
    lOpcao->addStretch();

    TbShtDigitalizacao = new QWidget;
    TbShtDigitalizacao->setObjectName(QStringLiteral("TbShtDigitalizacao"));
    PgCntrlTipoDigitalizacao = new QStackedWidget(TbShtDigitalizacao);
    PgCntrlTipoDigitalizacao->setObjectName(QStringLiteral("PgCntrlTipoDigitalizacao"));
    TbShtNovoDocumento = new QWidget;
    TbShtNovoDocumento->setObjectName(QStringLiteral("TbShtNovoDocumento"));
    CmbBxTipoDocumento = new QComboBox(TbShtNovoDocumento);
    CmbBxTipoDocumento->setObjectName(QStringLiteral("CmbBxTipoDocumento"));
    QZ_TextEdit_NomeDoc = new TQZ_TextEdit(TbShtNovoDocumento);
    QZ_TextEdit_NomeDoc->setObjectName(QStringLiteral("QZ_TextEdit_NomeDoc"));
    QZ_TextEdit_NomeDoc->DefineCharCase(ecUpperCase);
    QZ_TextEdit_NomeDoc->setMaxLength(100);
    BtnVoltarNovoDoc = CriaBotao(TbShtNovoDocumento, "BtnVoltarNovoDoc", QStringLiteral("&Voltar"));
    auto* lNovo = new QVBoxLayout(TbShtNovoDocumento);
    lNovo->addWidget(new QLabel(QStringLiteral("INFORMAÇÕES DO DOCUMENTO"), TbShtNovoDocumento));
    lNovo->addWidget(new QLabel(QStringLiteral("DIGITALIZAÇÃO DE NOVOS DOCUMENTOS"), TbShtNovoDocumento));
    lNovo->addWidget(new QLabel(QStringLiteral(" Tipo Documento "), TbShtNovoDocumento));
    lNovo->addWidget(CmbBxTipoDocumento);
    lNovo->addWidget(new QLabel(QStringLiteral(" Nome Documento   *"), TbShtNovoDocumento));
    lNovo->addWidget(QZ_TextEdit_NomeDoc);
    lNovo->addWidget(BtnVoltarNovoDoc);
    TbShtAtualizar = new QWidget;
    TbShtAtualizar->setObjectName(QStringLiteral("TbShtAtualizar"));
    BtnVoltarAtualizar = CriaBotao(TbShtAtualizar, "BtnVoltarAtualizar", QStringLiteral("&Voltar"));
    auto* lAtualizar = new QVBoxLayout(TbShtAtualizar);
    lAtualizar->addWidget(new QLabel(QStringLiteral("ATUALIZAÇÃO DE DOCUMENTO EXISTENTE"), TbShtAtualizar));
    lAtualizar->addWidget(new QLabel(QStringLiteral("Selecione um documento existente para ser atualizado \r\n"
                                                    "e em seguida clique no botão Digitalizar ou Importar"),
                                     TbShtAtualizar));
    lAtualizar->addWidget(BtnVoltarAtualizar);
    PgCntrlTipoDigitalizacao->addWidget(TbShtNovoDocumento);
    PgCntrlTipoDigitalizacao->addWidget(TbShtAtualizar);

    BtnDigitalizar = CriaBotao(TbShtDigitalizacao, "BtnDigitalizar", QStringLiteral("&Digitalizar"));
    // DigitalizarOuImportar reads this property to tell the two buttons apart: "D" scans, and any
    // other value takes the import path.
    BtnDigitalizar->setProperty("HelpKeyword", QStringLiteral("D"));
    BtnImportar = CriaBotao(TbShtDigitalizacao, "BtnImportar", QStringLiteral("&Importar"));
    BtnImportar->setProperty("HelpKeyword", QStringLiteral("I"));
    cxRdGrpCorImagem = new QGroupBox(TbShtDigitalizacao);
    cxRdGrpCorImagem->setObjectName(QStringLiteral("cxRdGrpCorImagem"));
    RdBtnPretoBranco = new QRadioButton(QStringLiteral("Preto e Branco"), cxRdGrpCorImagem);
    RdBtnPretoBranco->setObjectName(QStringLiteral("RdBtnPretoBranco"));
    RdBtnColorido = new QRadioButton(QStringLiteral("Colorido"), cxRdGrpCorImagem);
    RdBtnColorido->setObjectName(QStringLiteral("RdBtnColorido"));
    RdBtnPretoBranco->setChecked(true);
    auto* lCor = new QHBoxLayout(cxRdGrpCorImagem);
    lCor->addWidget(RdBtnPretoBranco);
    lCor->addWidget(RdBtnColorido);
    QZ_CheckBox_InterfaceScan = new QCheckBox(QStringLiteral("Utilizar Interface do Scanner"), TbShtDigitalizacao);
    QZ_CheckBox_InterfaceScan->setObjectName(QStringLiteral("QZ_CheckBox_InterfaceScan"));
    QZ_ValidadorNum_DPI = new QSpinBox(TbShtDigitalizacao);
    QZ_ValidadorNum_DPI->setObjectName(QStringLiteral("QZ_ValidadorNum_DPI"));
    QZ_ValidadorNum_DPI->setRange(0, 9999);
    QZ_ValidadorNum_QtdPaginas = new QSpinBox(TbShtDigitalizacao);
    QZ_ValidadorNum_QtdPaginas->setObjectName(QStringLiteral("QZ_ValidadorNum_QtdPaginas"));
    // The minimum of 0 is also the initial value, so a scan is refused until the user enters a
    // page count; importing ignores this field.
    QZ_ValidadorNum_QtdPaginas->setRange(0, 999);
    auto* lDigitalizacao = new QVBoxLayout(TbShtDigitalizacao);
    lDigitalizacao->addWidget(PgCntrlTipoDigitalizacao);
    lDigitalizacao->addWidget(new QLabel(QStringLiteral("DIGITALIZAÇÃO"), TbShtDigitalizacao));
    lDigitalizacao->addWidget(new QLabel(
        QStringLiteral("Para Scanner com opção Duplex, pode-se colocar todas as folhas a serem digitalizadas\r\n"
                       "e informar apenas uma (1) página na opção acima."),
        TbShtDigitalizacao));
    lDigitalizacao->addWidget(cxRdGrpCorImagem);
    lDigitalizacao->addWidget(QZ_CheckBox_InterfaceScan);
    lDigitalizacao->addWidget(new QLabel(QStringLiteral(" DPI"), TbShtDigitalizacao));
    lDigitalizacao->addWidget(QZ_ValidadorNum_DPI);
    lDigitalizacao->addWidget(
        new QLabel(QStringLiteral(" Quantidade de páginas a serem digitalizadas no documento"), TbShtDigitalizacao));
    lDigitalizacao->addWidget(QZ_ValidadorNum_QtdPaginas);
    lDigitalizacao->addWidget(BtnDigitalizar);
    lDigitalizacao->addWidget(BtnImportar);
    PgCntrlDigitalizacao->addWidget(TbShtOpcao);
    PgCntrlDigitalizacao->addWidget(TbShtDigitalizacao);

    OpenDialogImportar = new QFileDialog(this, QStringLiteral("Selecione o Arquivo Para Importação"));
    OpenDialogImportar->setObjectName(QStringLiteral("OpenDialogImportar"));
    OpenDialogImportar->setFileMode(QFileDialog::ExistingFile);
    const QString filtro = TServidorGED::ExtensaoGED;
    // Qt takes the patterns from between the parentheses, so ExtensaoGED has to be a list of
    // wildcards separated by blanks, such as "*.pdf *.png", without parentheses of its own.
    OpenDialogImportar->setNameFilters({QStringLiteral("Todos (") + filtro + QStringLiteral(")"),
                                        QStringLiteral("Documentos (*.doc *.docx *.xls *.xlsx *.txt)"),
                                        QStringLiteral("Imagens (*.bmp *.tif *.tiff *.jpg *.jpeg *.png)"),
                                        QStringLiteral("Adobe Acrobat (*.pdf)")});

    auto* topo = new QHBoxLayout;
    topo->addWidget(cabecalho, 1);
    topo->addWidget(BtnGravar);
    topo->addWidget(BtnCancelar);
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(arquivos, 1);
    corpo->addWidget(PgCntrlDigitalizacao, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addWidget(registro);
    layout->addLayout(corpo);

    PgCntrlDigitalizacao->setCurrentWidget(TbShtOpcao);
    PgCntrlTipoDigitalizacao->setCurrentWidget(TbShtNovoDocumento);

    connect(BtnAvancarInicio, &QPushButton::clicked, this, &TFrmGED_Digitalizacao::Avancar);
    connect(BtnMostrarDocExistente, &QPushButton::clicked, this, &TFrmGED_Digitalizacao::MostrarDocumentosExistentes);
    connect(BtnVoltarNovoDoc, &QPushButton::clicked, this, &TFrmGED_Digitalizacao::Voltar);
    connect(BtnVoltarAtualizar, &QPushButton::clicked, this, &TFrmGED_Digitalizacao::Voltar);
    // idClicked fires for clicks by the user, not for setChecked, so switching the option by hand
    // drops the chosen existing file while Reinicia leaves the selection alone.
    connect(m_Opcoes, &QButtonGroup::idClicked, this,
            [this](int) { ShlLstVwPastaGED_Existentes->clearSelection(); });
    connect(CmbBxTipoDocumento, &QComboBox::currentIndexChanged, this, &TFrmGED_Digitalizacao::TipoAlterado);
    connect(BtnDigitalizar, &QPushButton::clicked, this, [this] { DigitalizarOuImportar(BtnDigitalizar); });
    connect(BtnImportar, &QPushButton::clicked, this, [this] { DigitalizarOuImportar(BtnImportar); });
    connect(BtnExcluirArquivo, &QPushButton::clicked, this, &TFrmGED_Digitalizacao::Excluir);
    connect(BtnPropriedadesDocumento, &QPushButton::clicked, this,
            [this] { MostraPropriedadesDocumentoGED(gvo_CDS_DocExistentes.get(), ShlLstVwPastaGED_Existentes); });
    connect(BtnGravar, &QPushButton::clicked, this, &TFrmGED_Digitalizacao::Gravar);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFrmGED_Digitalizacao::Cancelar);
    // The model reads its folder in the background and follows later changes, so these three
    // signals keep the delete button right when files appear or vanish without passing through
    // this form's methods.
    connect(m_ModeloNovos, &QFileSystemModel::directoryLoaded, this, &TFrmGED_Digitalizacao::AtualizaBotaoExcluir);
    connect(m_ModeloNovos, &QFileSystemModel::rowsInserted, this, &TFrmGED_Digitalizacao::AtualizaBotaoExcluir);
    connect(m_ModeloNovos, &QFileSystemModel::rowsRemoved, this, &TFrmGED_Digitalizacao::AtualizaBotaoExcluir);
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    // F10 saves from the scanning page only; on the option page it does nothing, although
    // BtnGravar works on both.
    connect(f10, &QShortcut::activated, this, [this] {
        if (PgCntrlDigitalizacao->currentWidget() == TbShtDigitalizacao)
            Gravar();
    });
    // The first directoryLoaded arrives only once events run, so the starting state is set
    // directly.
    AtualizaBotaoExcluir();

    // Created last, when the controls it may look for already exist and have their object names.
    // Without a UserControl, Loaded is not called.
    UCControls = new TUCControls(this);
    UCControls->SetGroupName(QStringLiteral("GED - Digitalização"));
    if (UCControls->UserControl())
        UCControls->Loaded();
}

// Defined here because the std::unique_ptr members need the complete types to delete what they
// hold, and this file includes them.
TFrmGED_Digitalizacao::~TFrmGED_Digitalizacao() = default;

// Asks the disk instead of the model, whose rows can lag behind a file just written or removed.
// Gravar relies on the result, so a stale state would either refuse a valid save or let an empty
// one through.
void TFrmGED_Digitalizacao::AtualizaBotaoExcluir()
{
    BtnExcluirArquivo->setEnabled(!QDir(PastasTrabalhoGED::Ged()).entryList(QDir::Files).isEmpty());
}

// Show events come again, for example when a minimized window is restored. The m_Mostrado guard
// keeps the loading to the first one; without it a restore would run Reinicia and delete files
// already scanned but not yet saved.
void TFrmGED_Digitalizacao::showEvent(QShowEvent* e)
{
    TFrmGEDParametros::showEvent(e);
    if (m_Mostrado)
        return;
    m_Mostrado = true;
    // The group is invisible while its page is visible only if it was hidden on its own. It is
    // then shown disabled with "Novo documento" checked, so the user sees the option but cannot
    // choose to update. Reinicia later recognizes this case by the disabled state.
    if (!RdGrpOpcao->isVisible() && RdGrpOpcao->parentWidget()->isVisible()) {
        RdGrpOpcao->setVisible(true);
        RdGrpOpcao->setEnabled(false);
        RdBtnNovoDocumento->setChecked(true);
    }
    gv_IniciarNaTelaDigitalizacao = QStringLiteral("N");
    if (TDMClient* cliente = DMClient())
        cliente->CarregaTabelaComboBox(*CmbBxTipoDocumento,
                                       QStringLiteral("SELECT DESCRICAO, IDGED_TIPO_DOC FROM GED_TIPO_DOC ") +
                                           gv_WhereTipoDoc + QStringLiteral(" ORDER BY DESCRICAO"),
                                       QStringLiteral("< Selecione >"), true);
    // Group, key and suggested name must be in place before Reinicia and the loading of the
    // existing documents below, which depend on them.
    const QMap<QString, QString> p = LeRegistro();
    gv_IDUserDUXOR = p.value(QStringLiteral("USUARIO DUXOR"));
    gv_SugestaoNomeArq = p.value(QStringLiteral("SUGESTÃO NOME ARQUIVO"));
    if (p.contains(QStringLiteral("INICIAR NA TELA DIGITALIZAÇÃO")))
        gv_IniciarNaTelaDigitalizacao = p.value(QStringLiteral("INICIAR NA TELA DIGITALIZAÇÃO"));

    // The stored settings replace the object made in the constructor. A COR_IMAGEM of "CL" checks
    // "Colorido" and any other value "Preto e Branco"; the scan later passes the choice on as "CL"
    // or "PB".
    gvo_Configuracao = TGED_ConfiguracaoCTR::CarregaObjeto(QStringLiteral("1"));
    QZ_CheckBox_InterfaceScan->setChecked(gvo_Configuracao->USAR_INTERF_SCAN == QLatin1String("S"));
    QZ_ValidadorNum_DPI->setValue(gvo_Configuracao->DPI);
    (gvo_Configuracao->COR_IMAGEM == QLatin1String("CL") ? RdBtnColorido : RdBtnPretoBranco)->setChecked(true);
    if (gv_GrupoDocumento != 0)
        Reinicia();
    // Stays null when the record has no documents, which Avancar tests before opening the update
    // page. The duplicate checks work on this copy too, and nothing in this form reloads it while
    // it is open.
    gvo_CDS_DocExistentes = CarregaDocumentosRegistroGED(gv_ChaveDUXOR, gv_GrupoDocumento, QStringLiteral("S"),
                                                         QStringLiteral("S"), false);
    // With the option group enabled, Reinicia unchecks both choices, so the jump to the scanning
    // page applies when the disabled group has kept "Novo documento" checked. It comes last
    // because Avancar moves the focus and needs the type list filled.
    if (gv_IniciarNaTelaDigitalizacao == QLatin1String("S") && RdBtnNovoDocumento->isChecked())
        Avancar();
}

// Brings the inputs back to their starting point and deletes the working files, so it must not run
// while unsaved documents are wanted. It leaves gvo_ListaDeDocumentos as it is, and Gravar counts
// on that.
void TFrmGED_Digitalizacao::Reinicia()
{
    ApagaArquivosPasta(PastasTrabalhoGED::Ged(), QStringLiteral("*.*"));
    AtualizaBotaoExcluir();
    CmbBxTipoDocumento->setCurrentIndex(CmbBxTipoDocumento->count() > 0 ? 0 : -1);
    QZ_TextEdit_NomeDoc->clear();
    if (RdGrpOpcao->isEnabled()) {
        // An exclusive button group refuses to uncheck its checked button. Exclusivity is lifted
        // so that neither option stays chosen, then restored so that the next click again selects
        // just one.
        m_Opcoes->setExclusive(false);
        RdBtnNovoDocumento->setChecked(false);
        RdBtnAtualizarExistente->setChecked(false);
        m_Opcoes->setExclusive(true);
    } else {
        RdBtnNovoDocumento->setChecked(true);
    }
}

// "Novo documento" is tested first, then "Atualizar existente"; with neither checked the user
// stays on the option page and gets a message.
void TFrmGED_Digitalizacao::Avancar()
{
    if (RdBtnNovoDocumento->isChecked()) {
        PgCntrlDigitalizacao->setCurrentWidget(TbShtDigitalizacao);
        PgCntrlTipoDigitalizacao->setCurrentWidget(TbShtNovoDocumento);
        // When the form starts directly on this page the type is left for the user to pick.
        // Otherwise "LIVRO DE REGISTRO" is preselected, or the first item if that text is not in
        // the list. Changing the index runs TipoAlterado, which may fill in the name, and with a
        // real type chosen the focus can go straight to the page count.
        if (gv_IniciarNaTelaDigitalizacao == QLatin1String("S")) {
            CmbBxTipoDocumento->setFocus();
            return;
        }
        const int livro = CmbBxTipoDocumento->findText(QStringLiteral("LIVRO DE REGISTRO"));
        CmbBxTipoDocumento->setCurrentIndex(livro >= 0 ? livro : 0);
        if (IdTipoEscolhido() > 0)
            QZ_ValidadorNum_QtdPaginas->setFocus();
        return;
    }
    if (RdBtnAtualizarExistente->isChecked()) {
        // The documents are fetched only if the folder is still empty, so returning with Voltar
        // and advancing again does not fetch them twice.
        if (QDir(PastasTrabalhoGED::Arquivos()).entryList(QDir::Files).isEmpty())
            MostrarDocumentosExistentes();
        if (!gvo_CDS_DocExistentes) {
            ExibeMensagem(0, QStringLiteral("Não há documentos para atualizar"), MSG_INFORMACAO);
            return;
        }
        PgCntrlDigitalizacao->setCurrentWidget(TbShtDigitalizacao);
        PgCntrlTipoDigitalizacao->setCurrentWidget(TbShtAtualizar);
        return;
    }
    ExibeMensagem(0, QStringLiteral("Escolha uma opção de digitalização."), MSG_INFORMACAO);
}

void TFrmGED_Digitalizacao::MostrarDocumentosExistentes()
{
    CopiaDocumentosSelecionadosGED(gvo_CDS_DocExistentes.get(), PastasTrabalhoGED::Arquivos(), gv_ChaveDUXOR, false,
                                   true);
}

void TFrmGED_Digitalizacao::Voltar()
{
    PgCntrlDigitalizacao->setCurrentWidget(TbShtOpcao);
}

// Answers 0 for no current item, an item without data or data that is not a number; callers treat
// 0 or less as no type chosen.
int TFrmGED_Digitalizacao::IdTipoEscolhido() const
{
    const QVariant dado = CmbBxTipoDocumento->currentData();
    return dado.isValid() ? dado.toInt() : 0;
}

// Type 1 takes the suggested name in groups 1 to 8 and 10 to 14. In group 9, or with group 0, type
// 1 leaves the typed text untouched. Any other type clears the name, so a suggestion does not
// carry over: going from type 1 to type 3 empties the field.
void TFrmGED_Digitalizacao::TipoAlterado()
{
    const int tipo = IdTipoEscolhido();
    const bool grupoComSugestao = (gv_GrupoDocumento >= 1 && gv_GrupoDocumento <= 8) ||
                                  (gv_GrupoDocumento >= 10 && gv_GrupoDocumento <= 14);
    if (tipo == 1) {
        if (grupoComSugestao)
            QZ_TextEdit_NomeDoc->setText(gv_SugestaoNomeArq);
        return;
    }
    QZ_TextEdit_NomeDoc->clear();
}

// clearSelection leaves the current index valid, so the index alone would still name a file after
// the option was switched. Only a current item that is also selected counts; otherwise the answer
// is an empty string.
QString TFrmGED_Digitalizacao::ArquivoExistenteSelecionado() const
{
    const QModelIndex i = ShlLstVwPastaGED_Existentes->currentIndex();
    if (!i.isValid() || !ShlLstVwPastaGED_Existentes->selectionModel()->isSelected(i))
        return QString();
    return m_ModeloExistentes->fileName(i);
}

// The visible inner page decides the rules: an update needs just a selected file, as its name
// comes from that file, while a new document needs a type and a usable, unrepeated name. The first
// failed rule shows its message and ends the check.
bool TFrmGED_Digitalizacao::Valida()
{
    if (PgCntrlTipoDigitalizacao->currentWidget() == TbShtAtualizar) {
        if (ArquivoExistenteSelecionado().isEmpty()) {
            ExibeMensagem(0, QStringLiteral("Selecione o documento existente a ser atualizado."), MSG_INFORMACAO);
            return false;
        }
        return true;
    }
    if (IdTipoEscolhido() <= 0) {
        ExibeMensagem(0, QStringLiteral("Informe o Tipo de Documento"), MSG_INFORMACAO);
        CmbBxTipoDocumento->setFocus();
        return false;
    }
    const QString nome = QZ_TextEdit_NomeDoc->text().trimmed();
    if (nome.isEmpty()) {
        ExibeMensagem(0, QStringLiteral("Informe uma descrição para o documento"), MSG_INFORMACAO);
        QZ_TextEdit_NomeDoc->setFocus();
        return false;
    }
    // The name becomes a file name in the working folder and the store.
    static const QString proibidos = QStringLiteral("/\\:*?\"<>|");
    // Codes below 32 are control characters such as tab and line feed. They can arrive by pasting,
    // and the message names them separately because they cannot be displayed.
    for (const QChar c : nome)
        if (proibidos.contains(c) || c.unicode() < 32) {
            ExibeMensagem(0,
                          QStringLiteral("O nome do documento não pode conter os caracteres ") + proibidos +
                              QStringLiteral(" nem caracteres de controle."),
                          MSG_INFORMACAO);
            QZ_TextEdit_NomeDoc->setFocus();
            return false;
        }
    // Both pass the character test, but to the file system they mean the current and the parent
    // folder.
    if (nome == QLatin1String(".") || nome == QLatin1String("..")) {
        ExibeMensagem(0, QStringLiteral("Informe uma descrição para o documento"), MSG_INFORMACAO);
        return false;
    }
    if (DocumentoGEDDuplicado(gvo_ListaDeDocumentos, gvo_CDS_DocExistentes.get(), nome, QStringLiteral("I"))) {
        ExibeMensagem(0, QStringLiteral("Nome de documento já informado para este Tipo de Documento"), MSG_INFORMACAO);
        return false;
    }
    return true;
}

// Shared by both buttons. It validates, works out the action, the document id and the name, then
// obtains the file. The list grows only when a document comes back, so a cancelled or failed
// attempt leaves list and fields as they were.
void TFrmGED_Digitalizacao::DigitalizarOuImportar(QPushButton* p_Botao)
{
    BtnDigitalizar->setEnabled(false);
    BtnImportar->setEnabled(false);
    // The destructor runs on whichever return is taken, so no early exit can leave the buttons
    // disabled. LimpaBufferMouse is called while they are still disabled; the buttons are enabled
    // only after it.
    struct TReabilita {
        TFrmGED_Digitalizacao* f;
        ~TReabilita()
        {
            LimpaBufferMouse();
            f->BtnDigitalizar->setEnabled(true);
            f->BtnImportar->setEnabled(true);
        }
    } reabilita{this};
    if (!Valida())
        return;
    const bool digitaliza = p_Botao->property("HelpKeyword").toString() == QLatin1String("D");
    if (digitaliza && QZ_ValidadorNum_QtdPaginas->value() <= 0) {
        ExibeMensagem(0, QStringLiteral("Informe a quantidade de páginas do documento."), MSG_INFORMACAO);
        return;
    }
    const int tipo = IdTipoEscolhido();
    int acao = adNovo;
    // Stays 0 for a new document. For an update it becomes the id found by title, or -1 when no
    // row has that title, and the negative test below then stops the operation.
    int existente = 0;
    QString nome = QZ_TextEdit_NomeDoc->text();
    if (PgCntrlTipoDigitalizacao->currentWidget() == TbShtAtualizar) {
        acao = adNovaVersao;
        // completeBaseName cuts at the last dot only, so "ATA 1.5_v2.pdf" gives "ATA 1.5_v2";
        // baseName would stop at "ATA 1". The full title is needed to find the row, which
        // LocalizaDocumentoGED also leaves as the current one.
        const QString titulo = QFileInfo(ArquivoExistenteSelecionado()).completeBaseName();
        existente = LocalizaDocumentoGED(gvo_CDS_DocExistentes.get(), titulo);
        if (DocumentoGEDDuplicado(gvo_ListaDeDocumentos, gvo_CDS_DocExistentes.get(), titulo, QStringLiteral("A"))) {
            ExibeMensagem(0, QStringLiteral("Nome de documento já informado para este Tipo de Documento"),
                          MSG_INFORMACAO);
            return;
        }
        nome = titulo;
    }
    if (existente < 0) {
        ExibeMensagem(0, QStringLiteral("Documento não identificado ou modificado."), MSG_ERRO);
        return;
    }
    std::unique_ptr<TGED_DocumentoCTR> documento;
    if (!digitaliza) {
        // When EscolheArquivo is set it replaces the dialog, which is then not opened. An empty
        // path, from either source, means nothing was chosen and leaves documento null.
        const QString arquivo = EscolheArquivo ? EscolheArquivo(*OpenDialogImportar)
                                : OpenDialogImportar->exec() == QDialog::Accepted && !OpenDialogImportar->selectedFiles().isEmpty()
                                    ? OpenDialogImportar->selectedFiles().first()
                                    : QString();
        if (!arquivo.isEmpty())
            documento = ImportaArquivoGED(arquivo, nome, nome, gvo_IDDocTemp, existente, acao, tipo);
    } else {
        documento = DigitalizaDocumentoGED(this, QZ_CheckBox_InterfaceScan->isChecked(),
                                           RdBtnColorido->isChecked() ? QStringLiteral("CL") : QStringLiteral("PB"),
                                           QZ_ValidadorNum_DPI->value(), QZ_ValidadorNum_QtdPaginas->value(),
                                           gvo_IDDocTemp, existente, acao, tipo, nome);
    }
    if (!documento)
        return;
    // The list takes ownership here, and documento is null from this point on.
    gvo_ListaDeDocumentos.push_back(std::move(documento));
    AtualizaBotaoExcluir();
    if (acao == adNovo) {
        // The index changes first because it can run TipoAlterado, which may write a suggested
        // name; clearing afterwards leaves the field empty in either case. After an update the
        // fields stay, ready for another selected file.
        CmbBxTipoDocumento->setCurrentIndex(0);
        QZ_TextEdit_NomeDoc->clear();
        CmbBxTipoDocumento->setFocus();
    }
}

// The file is tied to its list entry by name: base name and DESCRICAO must be equal once trimmed.
// Path and name are copied before the removal, since the model index may stop being valid when the
// row goes.
void TFrmGED_Digitalizacao::Excluir()
{
    const QModelIndex i = ShlLstVwPastaGED->currentIndex();
    if (!i.isValid()) {
        ExibeMensagem(0, QStringLiteral("Selecione o documento a ser excluido."), MSG_INFORMACAO);
        return;
    }
    if (ExibeMensagem(0, QStringLiteral("Excluir o arquivo selecionado?"), MSG_PERGUNTA | MSG_SIM_NAO) != RESP_SIM)
        return;
    const QString caminho = m_ModeloNovos->filePath(i);
    const QString nome = QFileInfo(caminho).completeBaseName().trimmed();
    for (auto& d : gvo_ListaDeDocumentos) {
        if (!d || d->DESCRICAO.trimmed() != nome)
            continue;
        // A read-only file cannot be removed on Windows, so the owner's write permission is added
        // first.
        QFile::setPermissions(caminho, QFile::permissions(caminho) | QFileDevice::WriteOwner);
        // A file that is already gone counts as deleted, and so a second entry with the same name
        // is marked too. If the removal fails and the file remains, the entry stays active.
        // Entries are flagged and not erased, which keeps the loop over the list valid.
        if (QFile::remove(caminho) || !QFileInfo::exists(caminho))
            d->DELETADO = true;
    }
    AtualizaBotaoExcluir();
}

void TFrmGED_Digitalizacao::Gravar()
{
    if (!BtnExcluirArquivo->isEnabled()) {
        ExibeMensagem(0, QStringLiteral("Não há arquivos digitalizados para salvar."), MSG_INFORMACAO);
        return;
    }
    // On failure the form stays open with the list and the working files intact, so the user can
    // press save again.
    if (!GravaDocumentosGED(gv_GrupoDocumento, gv_ChaveDUXOR, gvo_ListaDeDocumentos, gv_IDUserDUXOR))
        return;
    ExibeMensagem(15, QStringLiteral("Dados gravados com sucesso!"), MSG_INFORMACAO, QString(), QString(), 5000);
    // The save has already dealt with the files, so emptying the folder loses nothing here; before
    // it, this call would delete what was to be stored.
    Reinicia();
    bool tipo1 = false, outro = false;
    // Only entries with ACAO_TEMP "I" that were not deleted count. One of type 1 and one of type 4
    // give 1 + 2 = 3, and two of type 4 still give 2, because these are flags and not totals. A
    // save without such entries answers 0.
    for (const auto& d : gvo_ListaDeDocumentos)
        if (d && d->ACAO_TEMP == QLatin1String("I") && !d->DELETADO)
            (d->IDGED_TIPO_DOC == 1 ? tipo1 : outro) = true;
    HelpContext = (tipo1 ? 1 : 0) + (outro ? 2 : 0);
    // Comes after HelpContext is set, because the caller can read the code as soon as the modal
    // call returns.
    accept();
}

void TFrmGED_Digitalizacao::Cancelar()
{
    if (ExibeMensagem(0, QStringLiteral("Cancelar digitalização?"), MSG_PERGUNTA | MSG_SIM_NAO) == RESP_SIM)
        reject();
}

// QDialog would reject at once on Escape; taking the key here puts the question of Cancelar first.
// Escape with a modifier goes to the base class.
void TFrmGED_Digitalizacao::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        Cancelar();
        return;
    }
    TFrmGEDParametros::keyPressEvent(e);
}

// accept and reject both end here, so the working files of new documents are removed whether the
// user saved or cancelled. The folder of existing documents is left alone and is emptied when the
// form is next constructed.
void TFrmGED_Digitalizacao::done(int p_Resultado)
{
    ApagaArquivosPasta(PastasTrabalhoGED::Ged(), QStringLiteral("*.*"));
    TFrmGEDParametros::done(p_Resultado);
}
