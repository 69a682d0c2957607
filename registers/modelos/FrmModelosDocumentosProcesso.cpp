/*
 * Maintains the register of document models, whose files lie in the folder given by PastaModelos.
 * Controller_Para_Tela puts a loaded or new model into gvo_Objeto and fills the controls from it,
 * and Tela_Para_Controller carries the edited values back. After a new model is saved,
 * ExecutaMetodoAposGravar can copy its file as the free model. Viewing works apart from that
 * object, from the row selected in the query and the files in the folder.
 */
#include "registers/modelos/FrmModelosDocumentosProcesso.h"

#include "core/base/Texto.h"
#include "core/system/ArquivosPastas.h"
#include "core/system/Mensagem.h"
#include "core/widgets/RegistroFormularios.h"
#include "registers/modelos/ModeloProcessoCasaCTR.h"
#include "registers/modelos/VisorModelo.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_TextEdit.h"
#include "users/control/UserControl.h"
#include "users/rights/UCControls.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

// Adds this form's controls to pages that come from the base form: TbShtConsulta and
// ScrlBxFundoTela have to exist when the base constructor returns.
TFrmModelosDocumentosProcesso::TFrmModelosDocumentosProcesso(QWidget* p_Pai)
    : TFrmCadastro(p_Pai)
{
    setObjectName(QStringLiteral("FrmModelosDocumentosProcesso"));
    setWindowTitle(QStringLiteral("Modelos Documentos Processo"));

    BtnVerModelo = new QPushButton(QStringLiteral("Ver Modelo"), TbShtConsulta);
    BtnVerModelo->setObjectName(QStringLiteral("BtnVerModelo"));
    QZ_CheckBox_Gratuito = new TQZ_CheckBox(TbShtConsulta);
    QZ_CheckBox_Gratuito->setObjectName(QStringLiteral("QZ_CheckBox_Gratuito"));
    QZ_CheckBox_Gratuito->setText(QStringLiteral("Modelo Gratuito"));
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(BtnVerModelo);
    rodape->addWidget(QZ_CheckBox_Gratuito);
    rodape->addStretch(1);
    // The footer goes below what the page already holds; with another kind of layout the cast
    // gives null and the footer is not placed.
    if (auto* consulta = qobject_cast<QVBoxLayout*>(TbShtConsulta->layout()))
        consulta->addLayout(rodape);

    QWidget* fundo = ScrlBxFundoTela->widget();
    LblOrientacoes = new QLabel(
        QStringLiteral("Orientações:\n"
                       "- O arquivo de modelo deve estar na pasta de modelos do Servidor antes de ser cadastrado.\n"
                       "- Modelos Gratuitos não são cadastrados: utilize a opção \"Gerar modelo Gratuito\".\n"
                       "- A extensão do arquivo deve ser DOT."),
        fundo);
    LblOrientacoes->setObjectName(QStringLiteral("LblOrientacoes"));
    LblOrientacoes->setWordWrap(true);

    QZ_TextEdit_Descricao = new TQZ_TextEdit(fundo);
    QZ_TextEdit_Descricao->setObjectName(QStringLiteral("QZ_TextEdit_Descricao"));
    QZ_TextEdit_Descricao->setMaxLength(50);
    QZ_TextEdit_Descricao->QZ_Label()->setText(QStringLiteral(" Descrição               *"));

    QZ_TextEdit_NomArquivo = new TQZ_TextEdit(fundo);
    QZ_TextEdit_NomArquivo->setObjectName(QStringLiteral("QZ_TextEdit_NomArquivo"));
    // File names are kept in capitals: ModeloEscolhido and Tela_Para_Controller convert them too,
    // so a typed, a picked and a saved name agree.
    QZ_TextEdit_NomArquivo->DefineCharCase(ecUpperCase);
    QZ_TextEdit_NomArquivo->setMaxLength(40);
    QZ_TextEdit_NomArquivo->QZ_Label()->setText(QStringLiteral(" Nome do Arquivo  *"));

    BtnSelecionarModelo = new QPushButton(QStringLiteral("Selecionar Modelo"), fundo);
    BtnSelecionarModelo->setObjectName(QStringLiteral("BtnSelecionarModelo"));

    QZ_ComboSelecao_Situacao = new TQZ_ComboSelecao(fundo);
    QZ_ComboSelecao_Situacao->setObjectName(QStringLiteral("QZ_ComboSelecao_Situacao"));
    QZ_ComboSelecao_Situacao->DefineValues({QStringLiteral("A | Ativo"), QStringLiteral("I | Inativo")});
    QZ_ComboSelecao_Situacao->QZ_Label()->setText(QStringLiteral(" Situação                 *"));

    QZ_CheckBox_GerarModeloGratuito = new TQZ_CheckBox(fundo);
    QZ_CheckBox_GerarModeloGratuito->setObjectName(QStringLiteral("QZ_CheckBox_GerarModeloGratuito"));
    QZ_CheckBox_GerarModeloGratuito->setText(QStringLiteral("Gerar modelo Gratuito"));

    auto* grade = new QGridLayout;
    grade->addWidget(LblOrientacoes, 0, 1, 1, 3);
    grade->addWidget(QZ_TextEdit_Descricao, 1, 1, 1, 2);
    grade->addWidget(QZ_TextEdit_NomArquivo, 2, 1);
    grade->addWidget(BtnSelecionarModelo, 2, 2);
    grade->addWidget(QZ_ComboSelecao_Situacao, 3, 1);
    grade->addWidget(QZ_CheckBox_GerarModeloGratuito, 4, 1);
    // No widget sits in column 0, whose 130 pixels keep room to the left of the fields. The
    // stretch on column 3 takes up the spare width, so the fields do not grow with the window.
    grade->setColumnMinimumWidth(0, 130);
    grade->setColumnStretch(3, 1);
    auto* coluna = new QVBoxLayout(fundo);
    coluna->addLayout(grade);
    coluna->addStretch(1);

    // One dialog serves the form's whole life. Its answer comes through fileSelected, and
    // FormCreate sets the folder it starts in.
    OpenTextFileDialogModelos = new QFileDialog(this);
    OpenTextFileDialogModelos->setObjectName(QStringLiteral("OpenTextFileDialogModelos"));
    // Both spellings are listed because a filter may tell capitals from small letters, depending
    // on the platform.
    OpenTextFileDialogModelos->setNameFilter(QStringLiteral("Modelo Documento Word (*.DOT *.dot)"));
    OpenTextFileDialogModelos->setFileMode(QFileDialog::ExistingFile);

    UCControls = new TUCControls(this);
    UCControls->setObjectName(QStringLiteral("UCControls"));
    UCControls->SetGroupName(QStringLiteral("Modelos Documentos Processo"));

    connect(BtnVerModelo, &QPushButton::clicked, this, [this] { BtnVerModeloClick(); });
    connect(BtnSelecionarModelo, &QPushButton::clicked, this, [this] { BtnSelecionarModeloClick(); });
    connect(OpenTextFileDialogModelos, &QFileDialog::fileSelected, this,
            [this](const QString& p_Arquivo) { ModeloEscolhido(p_Arquivo); });
}

void TFrmModelosDocumentosProcesso::Registra()
{
    RegistraClasseFormulario<TFrmModelosDocumentosProcesso>(QStringLiteral("TFrmModelosDocumentosProcesso"));
}

// The cast is not checked: gvo_Objeto has to hold a TModeloProcessoCasaCTR, which FormCreate and
// Controller_Para_Tela see to. Before FormCreate has run there is no such object to refer to.
TModeloProcessoCasaCTR& TFrmModelosDocumentosProcesso::Modelo() const
{
    return static_cast<TModeloProcessoCasaCTR&>(*gvo_Objeto);
}

void TFrmModelosDocumentosProcesso::FormCreate(QObject* Sender)
{
    TFrmCadastro::FormCreate(Sender);
    // Gives Modelo() an object to work on before a record has been loaded or started.
    gvo_Objeto = std::make_unique<TModeloProcessoCasaCTR>();
    OpenTextFileDialogModelos->setDirectory(TModeloProcessoCasaCTR::PastaModelos());
}

void TFrmModelosDocumentosProcesso::AtualizaLblEdtCodigo()
{
    LblEdtCodigo->setText(QString::number(Modelo().CODMODPROCCASA));
}

// Answers 0 when the query is closed, has no rows or lacks the field, so callers need not test the
// data set first.
int TFrmModelosDocumentosProcesso::CodigoSelecionado()
{
    TCampoMemoria* campo = CDSConsulta().ProcuraCampo(QStringLiteral("CODMODPROCCASA"));
    return campo && CDSConsulta().Ativo() && !CDSConsulta().Vazio() ? campo->ComoInteiro() : 0;
}

// Follows the same rule as CodigoSelecionado, with an empty name when there is no row to read.
QString TFrmModelosDocumentosProcesso::ArquivoSelecionado()
{
    TCampoMemoria* campo = CDSConsulta().ProcuraCampo(QStringLiteral("ARQUIVO"));
    return campo && CDSConsulta().Ativo() && !CDSConsulta().Vazio() ? Apara(campo->ComoTexto()) : QString();
}

// Replaces the object first, then fills the controls from it, and leaves the base form's part for
// last, when the fields already hold their values.
void TFrmModelosDocumentosProcesso::Controller_Para_Tela()
{
    // A new model keeps the situation that NovoRegistro gave it; it can be changed when editing.
    QZ_ComboSelecao_Situacao->setEnabled(go_Operacao == opEdicao);
    // Clears a tick left from an earlier inclusion, which would otherwise create a free copy for
    // the next new model as well.
    QZ_CheckBox_GerarModeloGratuito->setChecked(false);
    if (go_Operacao == opEdicao) {
        gvo_Objeto = TModeloProcessoCasaCTR::CarregaObjeto(QString::number(CodigoSelecionado()));
        // The free copy is made just after an inclusion, so the option is not offered when
        // editing.
        QZ_CheckBox_GerarModeloGratuito->setVisible(false);
    } else {
        gvo_Objeto = TModeloProcessoCasaCTR::NovoRegistro();
        QZ_CheckBox_GerarModeloGratuito->setVisible(true);
    }
    // Taken after gvo_Objeto was replaced: a reference from before would point to the object just
    // destroyed.
    const TModeloProcessoCasaCTR& m = Modelo();
    AtualizaLblEdtCodigo();
    QZ_TextEdit_Descricao->setText(Apara(m.DESCRICAO));
    QZ_TextEdit_NomArquivo->setText(Apara(m.ARQUIVO));
    QZ_ComboSelecao_Situacao->SetTexto(m.SITUACAO, 0);
    QZ_TextEdit_Descricao->setFocus();
    TFrmCadastro::Controller_Para_Tela();
}

void TFrmModelosDocumentosProcesso::Tela_Para_Controller()
{
    TFrmCadastro::Tela_Para_Controller();
    TModeloProcessoCasaCTR& m = Modelo();
    // On inclusion a row may still be selected in the query, and its code belongs to another
    // model, so -1 is set instead.
    m.CODMODPROCCASA = go_Operacao == opInclusao ? -1 : CodigoSelecionado();
    m.DESCRICAO = Apara(QZ_TextEdit_Descricao->text());
    m.ARQUIVO = Apara(QZ_TextEdit_NomArquivo->text()).toUpper();
    m.SITUACAO = QZ_ComboSelecao_Situacao->GetSigla();
}

// Copies a model's file to its free counterpart in the same folder. Answers false when the source
// is not found, when a free model already exists, which is left untouched, or when the copy fails.
bool TFrmModelosDocumentosProcesso::CriaModeloGratuito(const QString& p_Arquivo)
{
    const QString pasta = TModeloProcessoCasaCTR::PastaModelos();
    // The copy starts from the path the lookup found, not from the composed one, and an empty
    // answer means there is no such file.
    const QString origem = LocalizaArquivoSemCaixa(pasta + p_Arquivo);
    const QString gratuito = pasta + TModeloProcessoCasaCTR::NomeModeloGratuito(p_Arquivo);
    if (origem.isEmpty() || !LocalizaArquivoSemCaixa(gratuito).isEmpty())
        return false;
    // QFile::copy never replaces an existing file; a failed copy stays silent.
    return QFile::copy(origem, gratuito);
}

void TFrmModelosDocumentosProcesso::ExecutaMetodoAposGravar(TOperacao p_OperacaoAoGravar)
{
    // The test uses the operation handed in, not go_Operacao. ARQUIVO already holds the trimmed
    // name in capitals, set by Tela_Para_Controller.
    if (p_OperacaoAoGravar == opInclusao && QZ_CheckBox_GerarModeloGratuito->isChecked())
        CriaModeloGratuito(Modelo().ARQUIVO);
}

void TFrmModelosDocumentosProcesso::BtnSelecionarModeloClick()
{
    // Returns at once, without waiting for the choice; the chosen file reaches ModeloEscolhido
    // through the signal connected in the constructor.
    OpenTextFileDialogModelos->open();
}

void TFrmModelosDocumentosProcesso::ModeloEscolhido(const QString& p_Arquivo)
{
    if (!p_Arquivo.isEmpty())
        QZ_TextEdit_NomArquivo->setText(QFileInfo(p_Arquivo).fileName().toUpper());
}

// Opens the selected row's model, or its free counterpart when the box is ticked, offering to
// create that one if it is missing.
void TFrmModelosDocumentosProcesso::BtnVerModeloClick()
{
    // Clears the box on leaving the method by whichever return, so the next view starts with the
    // normal model. It runs at the end, so the tick can still be read below.
    struct TDesmarca {
        TQZ_CheckBox* caixa;
        ~TDesmarca() { caixa->setChecked(false); }
    } desmarca{QZ_CheckBox_Gratuito};

    if (!CDSConsulta().Ativo() || CDSConsulta().Vazio()) {
        ExibeMensagem(0, QStringLiteral("Nenhum modelo selecionado."), MSG_INFORMACAO);
        return;
    }
    const QString nome = ArquivoSelecionado();
    const QString pasta = TModeloProcessoCasaCTR::PastaModelos();
    // With an empty name the path would be the folder itself, so the lookup is skipped and the
    // model is reported as missing.
    QString arquivo = nome.isEmpty() ? QString() : LocalizaArquivoSemCaixa(pasta + nome);
    // The normal model has to exist even when the free one is asked for, since the free one is
    // copied from it.
    if (arquivo.isEmpty()) {
        ExibeMensagem(0, TModeloProcessoCasaCTR::MensagemModeloAusente(nome), MSG_AVISO);
        return;
    }
    if (QZ_CheckBox_Gratuito->isChecked()) {
        const QString nomeGratuito = TModeloProcessoCasaCTR::NomeModeloGratuito(nome);
        QString gratuito = LocalizaArquivoSemCaixa(pasta + nomeGratuito);
        if (gratuito.isEmpty()) {
            const int resposta = ExibeMensagem(0,
                                               TModeloProcessoCasaCTR::MensagemModeloAusente(nomeGratuito) +
                                                   QStringLiteral("\r\n\r\nGostaria de criar o modelo Gratuito?"),
                                               MSG_PERGUNTA + MSG_SIM_NAO);
            // An answer other than yes ends here, and the normal model is not opened in place of
            // the free one.
            if (resposta != RESP_SIM)
                return;
            CriaModeloGratuito(nome);
            // The path CriaModeloGratuito copies to. Its result is not tested here, so what
            // follows is left to the opening below.
            gratuito = pasta + nomeGratuito;
        }
        arquivo = gratuito;
    }
    QString erro;
    if (!AbreModeloParaVisualizar(arquivo, &erro))
        ExibeMensagem(0, erro, MSG_ERRO);
}
