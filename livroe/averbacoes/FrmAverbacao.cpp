/*
 * Runs the annotation form that all entry kinds share, steered by a constant description (m_Form)
 * and a bundle of class functions (m_Classe). The constructor builds both pages and wires the
 * actions; FormShow then reads the entry key handed over by the opener into gv_Chave, which
 * filters the list and goes into the audit, delete and act calls. Editing moves values from
 * gvo_Objeto to the screen in Controller_Para_Tela and back, after validation, in
 * Tela_Para_Controller. The type combo decides which fields are open, so its handler must run
 * before type-dependent fields are filled. Row actions take the annotation's number from the
 * current grid row.
 */
#include "livroe/averbacoes/FrmAverbacao.h"

#include "acts/movimento/Atos_movimentoCTR.h"
#include "acts/movimento/LivroSigEx.h"
#include "core/base/Texto.h"
#include "core/state/DataServidor.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Mensagem.h"
#include "core/widgets/BotaoNavegacao.h"
#include "entries/averbacao/AbreAverbacao.h"
#include "entries/comum/ConsultaRegistro.h"
#include "entries/formulario/AcoesRegistroCivil.h"
#include "livroe/motivos/MotivosSIRC.h"
#include "registers/textos/TextoPadraoBotao.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_Label.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/principal/FormulariosAba.h"
#include "users/audit/AuditoriaCadastro.h"
#include "users/audit/Uc_auditoriaCTR.h"
#include "users/control/UserControl.h"
#include "users/rights/UCControls.h"

#include <QAction>
#include <QBoxLayout>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVariant>

namespace {

// Compared with the logged user's id in ExcluirAverbacaoClick, where the form's description
// decides whether this user is refused.
constexpr int ID_SUPORTE = 999999998;
const QString DICA_DATA = QStringLiteral("Pressione + para adicionar 1 dia\r\nPressione - para subtrair 1 dia");
// The part before the bar must stay equal to MOTIVO_NAO_ESCOLHIDO: CarregaMotivos selects this
// line by that code, and Tela_Para_Controller recognises by it that no motive was picked.
const QString SELECIONE = QStringLiteral("#@$ | < Selecione >");

// Builds a date field with the shared hint. The caller still has to put it in a layout; the
// caption belongs to the control itself and is reached through QZ_Label().
TQZ_DateEdit* Data(QWidget* p_Pai, const char* p_Nome, const QString& p_Legenda)
{
    auto* e = new TQZ_DateEdit(p_Pai);
    e->setObjectName(QString::fromLatin1(p_Nome));
    e->QZ_Label()->setText(p_Legenda);
    e->setToolTip(DICA_DATA);
    // The sample has one digit more than a full date, and the 16 extra pixels leave room around
    // the text, so the width follows the font instead of a fixed number.
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    return e;
}

// The width of a column of captions: the longest one whole, in its own font.
int LarguraLegendas(std::initializer_list<TControleQZ*> p_Controles)
{
    // Starts from the standard label width, so short captions never make the column narrower than
    // that. Captions measuring 90 and 140 pixels give at least 152, the longest plus 12. Controls
    // without a label are skipped.
    int largura = TQZ_Label::LARGURA;
    for (TControleQZ* c : p_Controles)
        if (TQZ_Label* l = c->QZ_Label())
            largura = qMax(largura, l->fontMetrics().horizontalAdvance(l->text()) + 12);
    return largura;
}

// The value of a line of "NOVO": the text after its first "=", trimmed.
QString ValorLinhaNovo(const QStringList& p_Linhas, int p_Linha)
{
    // A line the opener did not send reads as empty, the same as a line without "=". Callers can
    // therefore ask for any non-negative position without checking the list's size first.
    if (p_Linha >= p_Linhas.size())
        return QString();
    const QString& l = p_Linhas.at(p_Linha);
    // Only the first "=" separates, so a value may contain the sign itself: "X=a=b" gives "a=b".
    const qsizetype igual = l.indexOf(QLatin1Char('='));
    return Apara(igual < 0 ? QString() : l.mid(igual + 1));
}

}  // namespace

// m_Form is kept as a reference, so the description must outlive the form; p_Classe is moved in
// and owned. The virtual FormCreate is not called from here, so the model object does not exist
// yet when the constructor ends.
TFrmAverbacao::TFrmAverbacao(const TFormAverbacao& p_Form, TClasseAverbacao p_Classe, QWidget* p_Pai)
    : TFrmCadastro(p_Pai)
    , m_Form(p_Form)
    , m_Classe(std::move(p_Classe))
{
    setObjectName(m_Form.NomeObjeto);
    setWindowTitle(m_Form.Titulo);
    // The opener's window takes this size before the form is first shown:
    // wide enough for every column of the annotations' grid.
    resize(1024, 527);

    // Search page: the selected annotation's text under the grid.
    PnlAverbacao = new QWidget(TbShtConsulta);
    PnlAverbacao->setObjectName(QStringLiteral("PnlAverbacao"));
    LblTextoAverbacao = new QLabel(QStringLiteral("Texto da Averbação/Anotação:"), PnlAverbacao);
    LblTextoAverbacao->setObjectName(QStringLiteral("LblTextoAverbacao"));
    DBMmAverbacao = new QPlainTextEdit(PnlAverbacao);
    DBMmAverbacao->setObjectName(QStringLiteral("DBMmAverbacao"));
    DBMmAverbacao->setReadOnly(true);
    // Six text lines plus a small margin is the most this preview takes; the rest of the search
    // page stays with the grid above it.
    DBMmAverbacao->setMaximumHeight(DBMmAverbacao->fontMetrics().lineSpacing() * 6 + 12);
    BtnSIG_EX = new QPushButton(QStringLiteral("Selo SIG-EX"), PnlAverbacao);
    BtnSIG_EX->setObjectName(QStringLiteral("BtnSIG_EX"));
    BtnSIG_EX->setToolTip(QStringLiteral("Gerar Ato de Averbação para o SIG-EX"));
    auto* painel = new QVBoxLayout(PnlAverbacao);
    painel->setContentsMargins(0, 0, 0, 0);
    painel->addWidget(LblTextoAverbacao);
    painel->addWidget(DBMmAverbacao);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BtnSIG_EX);
    botoes->addStretch(1);
    painel->addLayout(botoes);
    // The panel joins the page only when the base laid it out with a box layout, where appending
    // puts it below what is already there.
    if (auto* l = qobject_cast<QBoxLayout*>(TbShtConsulta->layout()))
        l->addWidget(PnlAverbacao);

    // Data page.
    QWidget* fundo = ScrlBxFundoTela->widget();
    QZ_ComboSelecao_TipoAverbacao = new TQZ_ComboSelecao(fundo);
    QZ_ComboSelecao_TipoAverbacao->setObjectName(QStringLiteral("QZ_ComboSelecao_TipoAverbacao"));
    // The letter before each bar is what GetSigla returns and what is stored in TIPO_AVERB_ANOT.
    // The comparisons with "V", "N" and "R" throughout this form depend on these letters.
    QZ_ComboSelecao_TipoAverbacao->DefineValues(
        {QStringLiteral("V | Averbação"), QStringLiteral("N | Anotação"), QStringLiteral("R | Retificação")});
    QZ_ComboSelecao_TipoAverbacao->QZ_Label()->setText(QStringLiteral(" Tipo    *"));
    QZ_ComboSelecao_Motivo = new TQZ_ComboSelecao(fundo);
    QZ_ComboSelecao_Motivo->setObjectName(QStringLiteral("QZ_ComboSelecao_Motivo"));
    QZ_ComboSelecao_Motivo->QZ_Label()->setText(QStringLiteral(" Motivo"));
    QZ_ComboSelecao_Motivo->setMaxVisibleItems(17);
    QZ_ComboSelecao_Motivo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    QZ_DateEdit_DataMotivo = Data(fundo, "QZ_DateEdit_DataMotivo", QStringLiteral(" Data Motivo"));
    QZ_DateEdit_Averbacao = Data(fundo, "QZ_DateEdit_Averbacao", QStringLiteral(" Data Averbação  *"));
    // The caption changes with the type: room for its longest form.
    QZ_DateEdit_Averbacao->QZ_Label()->setMinimumWidth(
        QZ_DateEdit_Averbacao->QZ_Label()->fontMetrics().horizontalAdvance(QStringLiteral(" Data Retificação *")) + 12);

    GrpBxProcessoJudicial = new QGroupBox(fundo);
    GrpBxProcessoJudicial->setObjectName(QStringLiteral("GrpBxProcessoJudicial"));
    QZ_MaskEdit_ProcessoJudicial = new TQZ_MaskEdit(GrpBxProcessoJudicial);
    QZ_MaskEdit_ProcessoJudicial->setObjectName(QStringLiteral("QZ_MaskEdit_ProcessoJudicial"));
    QZ_MaskEdit_ProcessoJudicial->setMaxLength(30);
    QZ_MaskEdit_ProcessoJudicial->QZ_Label()->setText(QStringLiteral(" Nº Processo Judicial"));
    // Room for 31 digits, one more than the 30 characters the field accepts, so a full number
    // shows without scrolling.
    QZ_MaskEdit_ProcessoJudicial->setMinimumWidth(
        QZ_MaskEdit_ProcessoJudicial->fontMetrics().horizontalAdvance(QString(31, QLatin1Char('0'))));
    QZ_DateEdit_DataSentenca = Data(GrpBxProcessoJudicial, "QZ_DateEdit_DataSentenca", QStringLiteral(" Data Sentença"));
    auto* processo = new QGridLayout(GrpBxProcessoJudicial);
    // Column 0 holds no widget. It only reserves space for the captions, which the controls carry
    // themselves and which are not added to the grid; without this width they would have no room
    // to the left of the fields.
    processo->setColumnMinimumWidth(0, LarguraLegendas({QZ_MaskEdit_ProcessoJudicial, QZ_DateEdit_DataSentenca}));
    processo->addWidget(QZ_MaskEdit_ProcessoJudicial, 0, 1);
    processo->addWidget(QZ_DateEdit_DataSentenca, 1, 1, Qt::AlignLeft);
    processo->setColumnStretch(2, 1);

    LblAverbacao = new QLabel(m_Form.RotuloMemo, fundo);
    LblAverbacao->setObjectName(QStringLiteral("LblAverbacao"));
    mmAverbacao = new QPlainTextEdit(fundo);
    mmAverbacao->setObjectName(QStringLiteral("mmAverbacao"));
    mmAverbacao->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Enter moves on; it never breaks a line.
    mmAverbacao->setTabChangesFocus(true);
    mmAverbacao->setMinimumHeight(mmAverbacao->fontMetrics().lineSpacing() * 8 + 12);
    LblAverbacao->setBuddy(mmAverbacao);
    BtnTextoPadronizado = new QPushButton(QStringLiteral("Texto padronizado : Averbações"), fundo);
    BtnTextoPadronizado->setObjectName(QStringLiteral("BtnTextoPadronizado"));
    BtnTextoPadronizado->setToolTip(QStringLiteral("Texto padronizado para Observações"));
    // Kinds whose description names no text module keep the button hidden; the click handler tests
    // the same condition again.
    BtnTextoPadronizado->setVisible(!m_Form.ModuloTexto.isEmpty());
    QZ_CheckBox_ImprimirNaCertidao = new TQZ_CheckBox(fundo);
    QZ_CheckBox_ImprimirNaCertidao->setObjectName(QStringLiteral("QZ_CheckBox_ImprimirNaCertidao"));
    QZ_CheckBox_ImprimirNaCertidao->setText(QStringLiteral("Imprimir na Certidão"));

    GrpBxMatriculaReferenciada = new QGroupBox(fundo);
    GrpBxMatriculaReferenciada->setObjectName(QStringLiteral("GrpBxMatriculaReferenciada"));
    QZ_MaskEdit_MatriculaReferenciada = new TQZ_MaskEdit(GrpBxMatriculaReferenciada);
    QZ_MaskEdit_MatriculaReferenciada->setObjectName(QStringLiteral("QZ_MaskEdit_MatriculaReferenciada"));
    // The groups add up to 32 digits (6+2+2+4+1+5+3+7+2), with 8 separating spaces making 40
    // characters on screen. Tela_Para_Controller removes the spaces before storing.
    QZ_MaskEdit_MatriculaReferenciada->DefineEditMask(QStringLiteral("999999 99 99 9999 9 99999 999 9999999 99;0; "));
    QZ_MaskEdit_MatriculaReferenciada->QZ_Label()->setText(QStringLiteral(" Matrícula relacionada à Anotação"));
    QZ_MaskEdit_MatriculaReferenciada->setMinimumWidth(
        QZ_MaskEdit_MatriculaReferenciada->fontMetrics().horizontalAdvance(QString(42, QLatin1Char('0'))));
    auto* matricula = new QGridLayout(GrpBxMatriculaReferenciada);
    matricula->setColumnMinimumWidth(0, LarguraLegendas({QZ_MaskEdit_MatriculaReferenciada}));
    matricula->addWidget(QZ_MaskEdit_MatriculaReferenciada, 0, 1, Qt::AlignLeft);
    matricula->setColumnStretch(2, 1);

    auto* grade = new QGridLayout;
    // As in the group boxes, the empty first column makes room for the captions of the fields in
    // column 1. The extra 24 pixels keep them off the edge.
    grade->setColumnMinimumWidth(0, LarguraLegendas({QZ_ComboSelecao_TipoAverbacao, QZ_ComboSelecao_Motivo,
                                                     QZ_DateEdit_DataMotivo, QZ_DateEdit_Averbacao}) +
                                        24);
    grade->addWidget(QZ_ComboSelecao_TipoAverbacao, 0, 1, Qt::AlignLeft);
    grade->addWidget(QZ_DateEdit_Averbacao, 0, 3, Qt::AlignLeft);
    // Column 2 is likewise empty and leaves room for the caption of the annotation date in column
    // 3. It uses the minimum width set above for the longest caption, so changing the type does
    // not shift the fields.
    grade->setColumnMinimumWidth(2, QZ_DateEdit_Averbacao->QZ_Label()->minimumWidth() + 24);
    // The motive spans up to column 3 because the combo grows with its contents and its texts may
    // be long.
    grade->addWidget(QZ_ComboSelecao_Motivo, 1, 1, 1, 3, Qt::AlignLeft);
    grade->addWidget(QZ_DateEdit_DataMotivo, 2, 1, Qt::AlignLeft);
    grade->addWidget(GrpBxProcessoJudicial, 3, 0, 1, 5);
    grade->addWidget(LblAverbacao, 4, 0, 1, 5);
    grade->addWidget(mmAverbacao, 5, 0, 1, 5);
    auto* abaixo = new QHBoxLayout;
    abaixo->addWidget(BtnTextoPadronizado);
    abaixo->addWidget(QZ_CheckBox_ImprimirNaCertidao);
    abaixo->addStretch(1);
    grade->addLayout(abaixo, 6, 0, 1, 5);
    grade->addWidget(GrpBxMatriculaReferenciada, 7, 0, 1, 5);
    // Spare width goes to column 4 and spare height to row 5, so the memo takes the growth when
    // the window is enlarged while the fields keep their sizes.
    grade->setColumnStretch(4, 1);
    grade->setRowStretch(5, 1);
    auto* coluna = new QVBoxLayout(fundo);
    coluna->addLayout(grade, 1);

    // The control menu's own items after the base's.
    ActnExcluirAverbacao = new QAction(QStringLiteral("Excluir Averbação"), this);
    // The object name comes from the description because it differs by kind, while the caption is
    // the same for all of them.
    ActnExcluirAverbacao->setObjectName(QString::fromLatin1(m_Form.NomeExcluir));
    ControledeenvioaoSIRC1 = new QAction(QStringLiteral("Controle de envio ao SIRC"), this);
    ControledeenvioaoSIRC1->setObjectName(QStringLiteral("ControledeenvioaoSIRC1"));
    PopupMenuControle->addSeparator();
    PopupMenuControle->addAction(ActnExcluirAverbacao);
    PopupMenuControle->addSeparator();
    PopupMenuControle->addAction(ControledeenvioaoSIRC1);

    // The listing action prints the selected annotation.
    if (!m_Form.LegendaImprimir.isEmpty())
        ActnListar->setText(m_Form.LegendaImprimir);
    if (!m_Form.DicaImprimir.isEmpty())
        ActnListar->setToolTip(m_Form.DicaImprimir);
    // Drops whatever the base connected from this action to the form. It has to come before the
    // Liga call below: done afterwards it could remove the form's own print handler, and left out,
    // the base's listing would run as well.
    disconnect(ActnListar, &QAction::triggered, this, nullptr);

    UCControls = new TUCControls(this);
    UCControls->setObjectName(QStringLiteral("UCControls"));
    UCControls->SetGroupName(m_Form.Titulo);

    using AcoesRegistroCivil::Liga;
    Liga(this, ActnListar, [this] { ImprimirAverbacaoExecute(); });
    Liga(this, BtnSIG_EX, [this] { BtnSIG_EXClick(); });
    Liga(this, BtnTextoPadronizado, [this] { BtnTextoPadronizadoClick(); });
    Liga(this, ActnExcluirAverbacao, [this] { ExcluirAverbacaoClick(); });
    Liga(this, ControledeenvioaoSIRC1, [this] { ControledeenvioaoSIRC1Click(); });
    // Connected only after the controls are built and the type list is filled, since the handler
    // touches the motive, process and matrícula fields. Filling the list above therefore does not
    // trigger it.
    connect(QZ_ComboSelecao_TipoAverbacao, &QComboBox::currentIndexChanged, this,
            [this] { QZ_ComboSelecao_TipoAverbacaoPropertiesChange(); });
    // Keeps the text under the grid in step with the data set. The destruction event is left out
    // because the handler reads fields of the data set, which is then going away. The returned
    // number is what the destructor needs to unregister.
    m_Observador = CDSConsulta().AdicionaObservador([this](TDataSetMemoria::TEvento p_Evento, int) {
        if (p_Evento != TDataSetMemoria::TEvento::Destruido)
            MostraTextoDaLinha();
    });
}

TFrmAverbacao::~TFrmAverbacao()
{
    // The observer holds this form's pointer, so it must be removed before the form's members go;
    // an event raised later, while the base is being destroyed, would otherwise call into a dead
    // object.
    CDSConsulta().RemoveObservador(m_Observador);
}

bool TFrmAverbacao::LinhaAtual() { return CDSConsulta().Ativo() && !CDSConsulta().Vazio(); }

QString TFrmAverbacao::ValorLinha(const QString& p_Coluna)
{
    // A missing column, a closed or empty list and a null field all give an empty string, so
    // callers need no separate checks. They cannot tell these cases apart, which is why the
    // actions test LinhaAtual first where the difference matters.
    TCampoMemoria* c = CDSConsulta().ProcuraCampo(p_Coluna);
    return c && LinhaAtual() && !c->Nulo() ? c->ComoTexto() : QString();
}

int TFrmAverbacao::NumeroLinha()
{
    // The number is read from the grid as text. Without a row, or when the text is not a number,
    // the result is 0.
    const QString v = Apara(ValorLinha(m_Classe.ColunaNumero));
    return SomenteNumeros(v) ? v.toInt() : 0;
}

void TFrmAverbacao::MostraTextoDaLinha()
{
    DBMmAverbacao->setPlainText(ValorLinha(QStringLiteral("AVERBACAO")));
}

void TFrmAverbacao::FormCreate(QObject* Sender)
{
    TFrmCadastro::FormCreate(Sender);
    // A blank annotation is put in place at once, so gvo_Objeto already has this kind's class
    // before the first insert or edit replaces it.
    gvo_Objeto = m_Classe.Nova();
    LblTitulo->setText(m_Form.TituloFaixa);
    // Shown over its opener at the opener's place, never maximised.
    gv_WindowState = Qt::WindowNoState;
}

void TFrmAverbacao::LeLinhasNovo()
{
    // The opener leaves its lines as a property of the form. Without it the method returns early
    // and the members keep their values; gv_Chave then stays 0, which turns off both the list
    // filter and the initial search.
    const QVariant novo = property(AverbacaoRegistro::PROP_NOVO);
    if (!novo.isValid())
        return;
    const QStringList linhas = novo.toStringList();
    const QString chave = ValorLinhaNovo(linhas, 0);
    gv_Chave = SomenteNumeros(chave) ? chave.toInt() : 0;
    // A date that is no date is the server's day, never this workstation's.
    const QString data = ValorLinhaNovo(linhas, 1);
    // The padded form is tried first, then the one without leading zeros: "05/03/2024" matches the
    // first, and "5/3/2024" is covered by the second.
    QDate dia = QDate::fromString(data, QStringLiteral("dd/MM/yyyy"));
    if (!dia.isValid())
        dia = QDate::fromString(data, QStringLiteral("d/M/yyyy"));
    gv_Data_Registro = dia.isValid() ? TDateTime::DeData(dia) : DataServidor::Valor().ParteData();
    // The order of the lines depends on the kind. With 1 extra line, position 2 is the book format
    // and 3 the name; with 2, position 2 is the name and 3 the Livro E kind; otherwise only the
    // name follows. The opener must write them in this same order.
    if (m_Form.LinhasExtras == 1) {
        gv_FormatoLivro = ValorLinhaNovo(linhas, 2);
        gv_Nome = ValorLinhaNovo(linhas, 3);
    } else {
        gv_Nome = ValorLinhaNovo(linhas, 2);
        if (m_Form.LinhasExtras == 2)
            gv_TipoRegLivroE = ValorLinhaNovo(linhas, 3);
    }
}

void TFrmAverbacao::FormShow(QObject* Sender)
{
    // Read before the base's show, so that any query prepared there, through CarregaVariaveisSQL,
    // already sees the entry's key.
    LeLinhasNovo();
    TFrmCadastro::FormShow(Sender);
    BtBtnActnListar->setText(QStringLiteral("Imprimir"));
    // The form may sit inside a host window, so state, position and icon are applied to the
    // top-level window and not to the form itself.
    QWidget* janela = window();
    if (janela != this || isWindow()) {
        janela->setWindowState(Qt::WindowNoState);
        janela->move(ESQUERDA, TOPO);
    }
    // The icon is set only when a main window exists and its list reaches index 31, that is, holds
    // at least 32 images. Otherwise the form opens with the icons it has.
    if (IJanelaPrincipalAbas* principal = JanelaPrincipalAbas())
        if (TListaImagens* imagens = principal->Imagens32(); imagens && ICONE < imagens->Quantidade()) {
            ImgCadastro->setPixmap(imagens->Imagem(ICONE).pixmap(32, 32));
            janela->setWindowIcon(imagens->Imagem(ICONE));
        }
    if (gv_Chave > 0)
        LocalizaRegistros(false);
}

void TFrmAverbacao::CarregaVariaveisSQL()
{
    TFrmCadastro::CarregaVariaveisSQL();
    // Restricts the list to the annotations of the entry that opened the form: with key 15 in a
    // birth, " WHERE CODNASCIMENTO = 15". The key is an int, so no text from the opener enters the
    // SQL.
    if (gv_Chave > 0)
        gv_SQLConsulta_WhereFixo =
            QStringLiteral(" WHERE ") + m_Classe.ColunaRegistro + QStringLiteral(" = ") + QString::number(gv_Chave);
}

bool TFrmAverbacao::TemMotivos() const
{
    // Birth, death and marriage forms have motive tables in every case. The Livro E form has them
    // only when the entry's kind is one of those three; for "LIVRO E" or an empty kind the answer
    // is false, and the motive is then neither offered nor required.
    if (m_Form.Motivos != TMotivosAverbacao::PeloTipoLivroE)
        return true;
    return gv_TipoRegLivroE == QLatin1String("NASCIMENTO") || gv_TipoRegLivroE == QLatin1String("CASAMENTO") ||
           gv_TipoRegLivroE == QLatin1String("OBITO");
}

bool TFrmAverbacao::CarregaMotivos(const QString& p_Tipo)
{
    TMotivosAverbacao tabela = m_Form.Motivos;
    if (tabela == TMotivosAverbacao::PeloTipoLivroE) {
        if (!TemMotivos())
            return false;
        // The last branch can stand for OBITO without testing it, because TemMotivos has already
        // turned away every other kind.
        tabela = gv_TipoRegLivroE == QLatin1String("NASCIMENTO") ? TMotivosAverbacao::Nascimento
                 : gv_TipoRegLivroE == QLatin1String("CASAMENTO") ? TMotivosAverbacao::Casamento
                                                                  : TMotivosAverbacao::Obito;
    }
    TMotivosSIRC& m = TMotivosSIRC::GetInstance();
    TQZ_ComboSelecao& combo = *QZ_ComboSelecao_Motivo;
    // Anything but "V" loads the anotação table. The caller therefore must not come here for a
    // retificação, which has no motive.
    const bool averbacao = p_Tipo == QLatin1String("V");
    switch (tabela) {
    case TMotivosAverbacao::Nascimento:
        averbacao ? m.CarregaAverbaNasc_ComboSelecao(combo, SELECIONE) : m.CarregaAnotacNasc_ComboSelecao(combo, SELECIONE);
        break;
    case TMotivosAverbacao::Obito:
        averbacao ? m.CarregaAverbaObito_ComboSelecao(combo, SELECIONE)
                  : m.CarregaAnotacObito_ComboSelecao(combo, SELECIONE);
        break;
    case TMotivosAverbacao::Casamento:
        averbacao ? m.CarregaAverbaCasa_ComboSelecao(combo, SELECIONE) : m.CarregaAnotacCasa_ComboSelecao(combo, SELECIONE);
        break;
    // Not reached, since the kind was resolved to a concrete table above; it keeps the switch
    // complete for the enumeration.
    case TMotivosAverbacao::PeloTipoLivroE:
        return false;
    }
    combo.SetTexto(MOTIVO_NAO_ESCOLHIDO, 0);
    return true;
}

void TFrmAverbacao::QZ_ComboSelecao_TipoAverbacaoPropertiesChange()
{
    // An empty code means no type is selected, and the fields are then left as they are.
    const QString tipo = QZ_ComboSelecao_TipoAverbacao->GetSigla();
    if (tipo.isEmpty())
        return;
    TQZ_Label* rotulo = QZ_DateEdit_Averbacao->QZ_Label();
    const bool retificacao = tipo == QLatin1String("R"), anotacao = tipo == QLatin1String("N");
    rotulo->setText(anotacao       ? QStringLiteral(" Data Anotação   *")
                    : retificacao ? QStringLiteral(" Data Retificação *")
                                  : QStringLiteral(" Data Averbação  *"));
    bool comMotivo = false;
    if (!retificacao)
        comMotivo = CarregaMotivos(tipo);
    // Covers both a retificação and an entry without motive tables. Emptying the list keeps a
    // motive of the previous type from being read back when the form is saved.
    if (!comMotivo)
        QZ_ComboSelecao_Motivo->DefineValues({});
    QZ_ComboSelecao_Motivo->setEnabled(comMotivo);
    // Only an averbação dates its motive.
    if (anotacao || retificacao)
        QZ_DateEdit_DataMotivo->DefineData(TDateTime());
    QZ_DateEdit_DataMotivo->setEnabled(!anotacao && !retificacao && comMotivo);
    // An anotação has no court process, so both fields are emptied before the group is closed.
    // Going from averbação to retificação keeps what was typed there.
    if (anotacao) {
        QZ_MaskEdit_ProcessoJudicial->clear();
        QZ_DateEdit_DataSentenca->DefineData(TDateTime());
    }
    GrpBxProcessoJudicial->setEnabled(!anotacao);
    // Only an anotação points at another entry.
    QZ_MaskEdit_MatriculaReferenciada->clear();
    // The matrícula was cleared just above for every type, even when an anotação is chosen again.
    // Code that loads a stored value must therefore fill it after this handler has run.
    GrpBxMatriculaReferenciada->setEnabled(anotacao);
}

void TFrmAverbacao::Controller_Para_Tela()
{
    const bool alteracao = go_Operacao == opEdicao;
    // Only an edit reads the stored annotation, found by the entry's key and the number in the
    // current grid row. In other modes the screen is filled from a blank object.
    gvo_Objeto = alteracao ? m_Classe.Carrega(gv_Chave, NumeroLinha()) : m_Classe.Nova();
    TModel& a = *gvo_Objeto;
    // Ties the object to the entry that opened the form, which a blank annotation does not know by
    // itself.
    a.DefineValor(m_Classe.ColunaRegistro, gv_Chave);
    {
        // Signals are held back while the type is reset and then set, and the handler is called
        // once by hand afterwards. Left to the signal, it would run on the intermediate state, or
        // not at all when the index ends up unchanged.
        const QSignalBlocker bloqueio(QZ_ComboSelecao_TipoAverbacao);
        QZ_ComboSelecao_TipoAverbacao->setCurrentIndex(-1);
    }
    QZ_DateEdit_Averbacao->DefineData(a.Valor(QStringLiteral("DATAREGISTRO")).value<TDateTime>());
    const QString tipo = Apara(a.Valor(QStringLiteral("TIPO_AVERB_ANOT")).toString());
    {
        const QSignalBlocker bloqueio(QZ_ComboSelecao_TipoAverbacao);
        // An annotation without a stored type is shown as an averbação, so a new one starts with
        // "V".
        QZ_ComboSelecao_TipoAverbacao->SetTexto(tipo.isEmpty() ? QStringLiteral("V") : tipo, 0);
    }
    QZ_ComboSelecao_TipoAverbacaoPropertiesChange();
    QZ_CheckBox_ImprimirNaCertidao->setChecked(Apara(a.Valor(QStringLiteral("IMPRIME_NA_CERTIDAO")).toString()) ==
                                               QLatin1String("S"));
    mmAverbacao->setPlainText(a.Valor(QStringLiteral("AVERBACAO")).toString());
    const auto data = [&a](const char* p_Coluna) { return a.Valor(QString::fromLatin1(p_Coluna)).value<TDateTime>(); };
    if (go_Operacao == opInclusao) {
        if (QZ_ComboSelecao_Motivo->count() > 0)
            QZ_ComboSelecao_Motivo->SetTexto(MOTIVO_NAO_ESCOLHIDO, 0);
        QZ_DateEdit_DataMotivo->DefineData(TDateTime());
        QZ_MaskEdit_ProcessoJudicial->clear();
        QZ_DateEdit_DataSentenca->DefineData(TDateTime());
        QZ_MaskEdit_MatriculaReferenciada->clear();
    } else {
        // These fields come after the type handler, which has just reloaded the motives and
        // cleared the matrícula. Each type fills only what it uses: "V" the motive with its date
        // and the process, "N" the motive and the matrícula, and the remaining case the process
        // alone.
        const QString tipoTela = QZ_ComboSelecao_TipoAverbacao->GetSigla();
        if (tipoTela != QLatin1String("R") && QZ_ComboSelecao_Motivo->count() > 0)
            QZ_ComboSelecao_Motivo->SetTexto(Apara(a.Valor(QStringLiteral("MOTIVO")).toString()), -1);
        if (tipoTela == QLatin1String("V")) {
            QZ_DateEdit_DataMotivo->DefineData(data("DATA_MOTIVO"));
            QZ_MaskEdit_ProcessoJudicial->setText(Apara(a.Valor(QStringLiteral("PROCESSOJUDICIAL")).toString()));
            QZ_DateEdit_DataSentenca->DefineData(data("DATASENTENCAJUDICIAL"));
        } else if (tipoTela == QLatin1String("N")) {
            QZ_MaskEdit_MatriculaReferenciada->setText(Apara(a.Valor(QStringLiteral("MATRICULA_REF")).toString()));
        } else {
            QZ_MaskEdit_ProcessoJudicial->setText(Apara(a.Valor(QStringLiteral("PROCESSOJUDICIAL")).toString()));
            QZ_DateEdit_DataSentenca->DefineData(data("DATASENTENCAJUDICIAL"));
        }
    }
    if (QZ_ComboSelecao_TipoAverbacao->isEnabled())
        QZ_ComboSelecao_TipoAverbacao->setFocus();
    TFrmCadastro::Controller_Para_Tela();
}

void TFrmAverbacao::Tela_Para_Controller()
{
    TFrmCadastro::Tela_Para_Controller();
    const QString tipo = QZ_ComboSelecao_TipoAverbacao->GetSigla();
    const bool comMotivo = TemMotivos();
    // Shows the message, moves the focus to the field when it can take it, and throws, so it never
    // returns to its caller. The checks run before the first DefineValor below, and a refusal
    // leaves the object without any of these values.
    const auto recusa = [](const QString& p_Texto, QWidget* p_Foco) {
        ExibeMensagem(0, p_Texto, MSG_INFORMACAO);
        if (p_Foco->isVisible() && p_Foco->isEnabled())
            p_Foco->setFocus();
        throw EAbortaSilencioso();
    };
    const QString motivo = QZ_ComboSelecao_Motivo->GetSigla();
    // Two states count as no motive: nothing selected, as with an emptied list, and the first line
    // of the list, whose code is only a marker.
    const bool semMotivo = motivo.isEmpty() || motivo == MOTIVO_NAO_ESCOLHIDO;
    // A retificação passes without a motive, and so does a Livro E entry that has no motive
    // tables.
    if (comMotivo && (tipo == QLatin1String("V") || tipo == QLatin1String("N")) && semMotivo)
        recusa(QStringLiteral("Informe o Motivo"), QZ_ComboSelecao_Motivo);
    // Only an averbação must date its motive; for the other types the type handler has cleared and
    // closed this field.
    if (comMotivo && tipo == QLatin1String("V") && QZ_DateEdit_DataMotivo->Data().Vazia())
        recusa(QStringLiteral("Informe a data do Motivo"), QZ_DateEdit_DataMotivo);

    TModel& a = *gvo_Objeto;
    const auto data = [](TDateTime p_Data) { return QVariant::fromValue(p_Data); };
    a.DefineValor(m_Classe.ColunaRegistro, gv_Chave);
    a.DefineValor(QStringLiteral("DATAREGISTRO"), data(QZ_DateEdit_Averbacao->Data()));
    a.DefineValor(QStringLiteral("TIPO_AVERB_ANOT"), tipo);
    const QString escrevente = Apara(TUsuarioLogado::CodigoDUXOR);
    // The logged user's code is stored as the clerk; a code that is not a number becomes 0.
    a.DefineValor(QStringLiteral("CODESCREVENTE"), SomenteNumeros(escrevente) ? escrevente.toInt() : 0);
    a.DefineValor(QStringLiteral("IMPRIME_NA_CERTIDAO"),
                  QZ_CheckBox_ImprimirNaCertidao->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    a.DefineValor(QStringLiteral("AVERBACAO"), mmAverbacao->toPlainText());
    a.DefineValor(m_Classe.ColunaDataDoRegistro, data(gv_Data_Registro));
    // The marker of the first line must not reach the database: with "#@$" selected, or without
    // motive tables, an empty text is stored.
    a.DefineValor(QStringLiteral("MOTIVO"), comMotivo && !semMotivo ? motivo : QString());
    a.DefineValor(QStringLiteral("DATA_MOTIVO"), data(comMotivo ? QZ_DateEdit_DataMotivo->Data() : TDateTime()));
    a.DefineValor(QStringLiteral("PROCESSOJUDICIAL"), QZ_MaskEdit_ProcessoJudicial->text());
    a.DefineValor(QStringLiteral("DATASENTENCAJUDICIAL"), data(QZ_DateEdit_DataSentenca->Data()));
    a.DefineValor(QStringLiteral("MATRICULA_REF"),
                  QZ_MaskEdit_MatriculaReferenciada->Texto().remove(QLatin1Char(' ')));
    // Values foreign to the type are wiped after the general assignments, whatever the controls
    // still hold. "N" keeps its motive but loses the motive's date and the process; "R" keeps the
    // process but loses the motive and its date; "V" keeps everything set above.
    if (tipo == QLatin1String("N")) {
        a.DefineValor(QStringLiteral("DATA_MOTIVO"), data(TDateTime()));
        a.DefineValor(QStringLiteral("DATASENTENCAJUDICIAL"), data(TDateTime()));
        a.DefineValor(QStringLiteral("PROCESSOJUDICIAL"), QString());
    } else if (tipo == QLatin1String("R")) {
        a.DefineValor(QStringLiteral("MOTIVO"), QString());
        a.DefineValor(QStringLiteral("DATA_MOTIVO"), data(TDateTime()));
    }
}

bool TFrmAverbacao::CarregaConsultaDoRegistro(TOperacao)
{
    // The list shows the annotation with the number the database gave it.
    LocalizaRegistros(false);
    return true;
}

void TFrmAverbacao::ExibePagina(TPaginaExibir p_Pagina, QWidget* p_TabSheet)
{
    TFrmCadastro::ExibePagina(p_Pagina, p_TabSheet);
    // Runs after the base has changed the page. Kinds with this rule offer the delete only on the
    // grid page, where a current row can be seen; the others leave the item alone.
    if (m_Form.RegraPaginaExcluir)
        AcoesRegistroCivil::HabilitaAcoesPagina(m_DireitosExcluir, Criado(), {ActnExcluirAverbacao}, p_Pagina == peGrid);
}

QString TFrmAverbacao::RetornaChaveParaAuditoria()
{
    // Identifies one annotation by entry and number, for example "CODNASCIMENTO = 15 AND
    // NUMAVERBANASC = 2". Without a current row the number is 0.
    return m_Classe.ColunaRegistro + QStringLiteral(" = ") + QString::number(gv_Chave) + QStringLiteral(" AND ") +
           m_Classe.ColunaNumero + QStringLiteral(" = ") + QString::number(NumeroLinha());
}

void TFrmAverbacao::ImprimirAverbacaoExecute()
{
    // A row whose text is empty is refused like no row at all, as there would be nothing to print.
    if (!LinhaAtual() || ValorLinha(QStringLiteral("AVERBACAO")).isEmpty()) {
        CaixaMensagemSistema(QStringLiteral("Nenhuma averbação selecionada para ser impressa."), QStringLiteral("DUXOR"),
                             MSG_INFORMACAO);
        return;
    }
    m_Classe.Imprime(gv_Chave, NumeroLinha());
}

bool TFrmAverbacao::ScriptAuditoriaForm(const QString& p_Operacao, const QString& p_Informacao,
                                        QString& p_Script) const
{
    // The key given here is the entry's alone. Which annotation was touched is told only in
    // p_Informacao, so callers must put its number there.
    return ScriptAuditoria(p_Operacao, m_Form.TabelaAuditoria, m_Form.ApelidoAuditoria,
                           m_Classe.ColunaRegistro + QStringLiteral(" = ") + QString::number(gv_Chave),
                           m_Form.FormularioAuditoria, p_Informacao, p_Script);
}

void TFrmAverbacao::ExcluirAverbacaoClick()
{
    // The refusals run from the cheapest to the question: mode, row, user, then confirmation.
    // Nothing is changed until all of them have passed, and the first two depend on no database
    // access here.
    if (m_Form.ExcluirSoNaConsulta && go_Operacao != opConsulta) {
        ExibeMensagem(0, QStringLiteral("Opção disponível somente na consulta."), MSG_INFORMACAO);
        return;
    }
    if (!LinhaAtual()) {
        ExibeMensagem(0, QStringLiteral("Nenhum registro selecionado para excluir."), MSG_INFORMACAO);
        return;
    }
    if (m_Form.RecusaSuporteExcluir && TUsuarioLogado::UCIdUser == ID_SUPORTE) {
        ExibeMensagem(0, QStringLiteral("ATENÇÃO!\r\nUsuário QUORVANTE não pode excluir averbação."), MSG_INFORMACAO,
                      QString(), QString(), 5000);
        return;
    }
    if (ExibeMensagem(0, QStringLiteral("Confirma a exclusão da averbação selecionada?"),
                      MSG_PERGUNTA | MSG_SIM_NAO) != RESP_SIM)
        return;
    // Number and text are taken while the row is still current, since the row is removed from the
    // list at the end. Both go to the delete call and into the audit text, which thus preserves
    // the content of the deleted annotation.
    const int numero = NumeroLinha();
    const QString texto = ValorLinha(QStringLiteral("AVERBACAO"));
    const QString informacao = QStringLiteral("Exclusão de averbação nº ") + QString::number(numero) +
                               QLatin1Char(' ') + m_Classe.ColunaRegistro + QStringLiteral(" = ") +
                               QString::number(gv_Chave) + QStringLiteral(" Conteúdo averbação: ") + texto;
    // The form's audit row goes with the delete: both or neither.
    if (!m_Classe.Exclui(gv_Chave, numero, texto, [this, &informacao](QString& p_Script) {
            // The lambda refers to the local audit text, so it may be called only while Exclui is
            // running, not kept for later.
            return ScriptAuditoriaForm(TUc_auditoriaCTR::OP_EXCLUSAO, informacao, p_Script);
        }))
        return;
    ExibeMensagem(0,
                  QStringLiteral("Averbação excluída com sucesso.\r\nCaso tenha sido gerado o selo para averbação,\r\n"
                                 "o mesmo deverá ser excluído no módulo Administração,\r\ncaso necessário."),
                  MSG_INFORMACAO);
    // The database row is gone already: only the list follows.
    CDSConsulta().Exclui();
}

void TFrmAverbacao::BtnSIG_EXClick()
{
    if (!LinhaAtual()) {
        const QString texto = QStringLiteral("Nenhuma averbação selecionada para gerar Ato SIG-EX.");
        // The description chooses between two message routines for the same text; either way no
        // act is generated.
        if (m_Form.SemSelecaoSigExEmCaixa)
            CaixaMensagemSistema(texto, QStringLiteral("DUXOR"), MSG_INFORMACAO);
        else
            ExibeMensagem(0, texto, MSG_INFORMACAO);
        return;
    }
    // The grid carries the type as a word, not as the letter stored by Tela_Para_Controller, hence
    // the comparison with "ANOTAÇÃO". Upper-casing first lets "Anotação" match too.
    if (m_Form.SigExRecusaAnotacao &&
        Apara(ValorLinha(QStringLiteral("TIPO_AVERB_ANOT"))).toUpper() == QStringLiteral("ANOTAÇÃO")) {
        CaixaMensagemSistema(QStringLiteral("Anotãção não requer selo."), QStringLiteral("DUXOR"), MSG_INFORMACAO);
        return;
    }
    std::unique_ptr<TDataSetMemoria> registro =
        TConsultaRegistro::Abre(m_Form.ConsultaSigEx + QString::number(gv_Chave));
    if (!registro || registro->Vazio())
        return;
    // Columns are read by position: 0 is the book, 1 the page and 2 the term. The query in each
    // description must keep this order, while the names are looked up by column name.
    const auto coluna = [&registro](int p_Indice) { return Apara(registro->Campo(p_Indice).ComoTexto()); };
    QStringList nomes;
    // A name column the query does not return is skipped; one that is returned but blank still
    // adds an empty name.
    for (const QString& c : m_Form.NomesSigEx)
        if (TCampoMemoria* campo = registro->ProcuraCampo(c))
            nomes << Apara(campo->ComoTexto());
    // Descriptions without a fixed book kind take the format sent by the opener, which
    // LeLinhasNovo fills only when the kind has 1 extra line.
    const QString tipoLivro = m_Form.LivroSigEx.isEmpty() ? gv_FormatoLivro : m_Form.LivroSigEx;
    const QString folha = coluna(1);
    bool numero = false;
    // A term that is not wholly a number, such as "12A", leaves the flag false and goes to the act
    // as 0.
    const int termo = coluna(2).toInt(&numero);
    TTipoValorAto tipoValor = tvaNormal;
    // A secondary act of the entry, tied to it with this annotation's number;
    // the entry's own act stays.
    TAtos_movimentoCTR::Selecionar_E_Gerar_Ato(
        TGrupoAtos::RG_Averbacao, DataServidor::Valor(), nullptr, FormataLivro_SIG_EX(tipoLivro, coluna(0)), folha,
        folha, numero ? termo : 0, QStringLiteral("N"), tipoValor, tamSecundario, QStringLiteral("N"), QString(), 1,
        nomes, Currency(), m_Form.TabelaAto, gv_Chave, true, QStringLiteral("N"), QString(), NumeroLinha(), QString());
}

void TFrmAverbacao::BtnTextoPadronizadoClick()
{
    if (m_Form.ModuloTexto.isEmpty())
        return;
    // The chosen text goes into the memo on the data page, not straight to the object; it is
    // stored with the rest when Tela_Para_Controller reads the memo.
    AcrescentaTextoPadrao(m_Form.ModuloTexto, m_Form.CampoTexto, QStringLiteral("averbações"), *mmAverbacao);
}

void TFrmAverbacao::ControledeenvioaoSIRC1Click()
{
    AcoesRegistroCivil::TAlvoSIRC alvo;
    alvo.Tabela = m_Form.TabelaSIRC;
    alvo.Chave = gv_Chave;
    // Without a current row this is 0, and the same number goes into the audit text below.
    alvo.ChaveAverba = NumeroLinha();
    alvo.TextoTipo = m_Form.TextoTipoSIRC;
    alvo.Nome = gv_Nome;
    // Of the Livro E kinds only "LIVRO E" itself carries a refusal text. The three others have
    // SIRC motives and go on without one.
    if (m_Form.Motivos == TMotivosAverbacao::PeloTipoLivroE && gv_TipoRegLivroE == QLatin1String("LIVRO E"))
        alvo.RecusaTipo = QStringLiteral("Tipo de Registro não é enviado ao SIRC.");
    const QString inicio = QStringLiteral("Controle SIRC averbação nº ") + QString::number(alvo.ChaveAverba) +
                           QLatin1Char(' ') + m_Classe.ColunaRegistro + QStringLiteral(" = ") +
                           QString::number(gv_Chave);
    // The opening text is copied into the lambda and the description is added when it is called,
    // so each audit entry names the annotation that was current when the control was opened.
    alvo.Auditoria = [this, inicio](const QString& p_Descricao) {
        QString script;
        ScriptAuditoriaForm(TUc_auditoriaCTR::OP_ALTERACAO, inicio + p_Descricao, script);
        return script;
    };
    AcoesRegistroCivil::ControleEnvioSIRC(*this, alvo);
}
