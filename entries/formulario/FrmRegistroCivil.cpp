/*
 * Carries the record form behaviour that depends on a TEspecieRegistro and not on one kind of
 * record. On the search side, small readers turn the grid's current row into text, numbers and
 * dates, and the click handlers test the row before handing those values to AcoesRegistroCivil or
 * a dialog. On the saving side, ActnGravarExecute wraps the base save, GeraScriptPrincipal adds
 * the registry number and the registration act to the script, and RegistroGravado closes a
 * successful save. These three share m_TravaSelo and m_SeloDoAto, which must not outlive one save
 * attempt. CriaAcoesRegistro has to run before MontaBotoesRegistro and EstadoAcoesRegistro, which
 * use the actions it creates.
 */
#include "entries/formulario/FrmRegistroCivil.h"

#include "core/base/Texto.h"
#include "core/system/Mensagem.h"
#include "core/widgets/JanelaModal.h"
#include "entries/averbacao/AbreAverbacao.h"
#include "entries/comum/RegrasRegistroCivil.h"
#include "entries/situacao/FrmSituacaoRegistro.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>

TFrmRegistroCivil::TFrmRegistroCivil(const TEspecieRegistro& p_Especie, QWidget* p_Pai)
    : TFrmCadastro(p_Pai)
    , m_Especie(p_Especie)
{
}

TFrmRegistroCivil::~TFrmRegistroCivil() = default;

// Ativo() is asked first, so a grid that was never opened counts as having no row and Vazio() is
// not called on it.
bool TFrmRegistroCivil::LinhaAtual() { return CDSConsulta().Ativo() && !CDSConsulta().Vazio(); }

// An unknown column and a missing row both come back as an empty text, so handlers can read
// optional columns without testing for them.
QString TFrmRegistroCivil::ValorGrade(const QString& p_Coluna)
{
    TCampoMemoria* c = CDSConsulta().ProcuraCampo(p_Coluna);
    return c && LinhaAtual() ? Apara(c->ComoTexto()) : QString();
}

// Goes through the text of the column: "412" gives 412, while a blank, a missing column or a mixed
// text such as "21F" gives 0. A caller therefore can't tell a stored 0 from no value.
int TFrmRegistroCivil::InteiroGrade(const QString& p_Coluna)
{
    bool ok = false;
    const int v = ValorGrade(p_Coluna).toInt(&ok);
    return ok ? v : 0;
}

TDateTime TFrmRegistroCivil::DataGrade(const QString& p_Coluna)
{
    // A null field is answered with a default TDateTime, the same as no row, instead of being
    // converted.
    TCampoMemoria* c = CDSConsulta().ProcuraCampo(p_Coluna);
    return c && LinhaAtual() && !c->Nulo() ? c->ComoDataHora() : TDateTime();
}

// Key of the current row, or 0 without one; the document-management calls take that 0 as "none
// chosen". The cast is needed because LinhaAtual() is not const; nothing is changed through it.
int TFrmRegistroCivil::CodigoGrade() const
{
    auto* self = const_cast<TFrmRegistroCivil*>(this);
    TCampoMemoria* campo = self->CDSConsulta().ProcuraCampo(m_Especie.ColunaChave);
    return campo && self->LinhaAtual() ? campo->ComoInteiro() : 0;
}

QAction* TFrmRegistroCivil::NovaAcao(const char* p_Nome, const QString& p_Texto)
{
    // The form is the parent, so Qt deletes the action with it and no handler has to free it.
    auto* a = new QAction(p_Texto, this);
    a->setObjectName(QString::fromLatin1(p_Nome));
    return a;
}

// Creates the actions and connects those whose handlers are in this class. The term, certificate,
// second copy and full-content actions are only created here, so their execution has to be
// connected elsewhere. The name of the SIRC action comes from the caller, the other names being
// fixed.
void TFrmRegistroCivil::CriaAcoesRegistro(const char* p_NomeAcaoSIRC)
{
    const auto acao = [this](const char* p_Nome, const QString& p_Texto) { return NovaAcao(p_Nome, p_Texto); };
    ActnSituacaoRegistro = acao("ActnSituacaoRegistro", QStringLiteral("Situação do Registro"));
    ActnGerarMatricula = acao("ActnGerarMatricula", QStringLiteral("Gerar Matrícula"));
    ActnGerarTermo = acao("ActnGerarTermo", QStringLiteral("Gerar Termo"));
    ActnGerarCertidao = acao("ActnGerarCertidao", QStringLiteral("Gerar Certidão"));
    Actn2ViaCertidao = acao("Actn2ViaCertidao", QStringLiteral("Gerar 2ª Via Certidão"));
    Actn2ViaCertidaoCRC = acao("Actn2ViaCertidaoCRC", QStringLiteral("Gerar 2ª Via Certidão - CRC"));
    ActnCertidaoInteiroTeor = acao("ActnCertidaoInteiroTeor", QStringLiteral("Gerar Certidão de Inteiro Teor"));
    ActnAverbacao = acao("ActnAverbacao", QStringLiteral("Averbação"));
    ActnVerAtosPraticados = acao("ActnVerAtosPraticados", QStringLiteral("Ver Atos Praticados"));
    ActnControleSIRC = acao(p_NomeAcaoSIRC, QStringLiteral("Controle de envio ao SIRC"));

    const AcoesRegistroCivil::TAcoesMatricula matricula = AcoesRegistroCivil::MontaMenuMatricula(*this);
    MnCopiarMatriculaComEspacos = matricula.ComEspacos;
    MnCopiarMatriculaSemEspacos = matricula.SemEspacos;
    MnGerarMatricula = matricula.Gerar;

    using AcoesRegistroCivil::Liga;
    Liga(this, Actn2ViaCertidaoCRC, [this] { Actn2ViaCertidaoCRCExecute(); });
    // The action and the copy menu's item are two separate QActions with one handler, which is why
    // EstadoAcoesRegistro passes both to SegueDireitoAlterar.
    Liga(this, ActnGerarMatricula, [this] { GerarMatriculaClick(); });
    Liga(this, MnGerarMatricula, [this] { GerarMatriculaClick(); });
    Liga(this, MnCopiarMatriculaComEspacos, [this] { CopiarMatriculaClick(true); });
    Liga(this, MnCopiarMatriculaSemEspacos, [this] { CopiarMatriculaClick(false); });
    Liga(this, ActnAverbacao, [this] { ActnAverbacaoExecute(); });
    Liga(this, ActnSituacaoRegistro, [this] { ActnSituacaoRegistroExecute(); });
    Liga(this, ActnVerAtosPraticados, [this] { ActnVerAtosPraticadosExecute(); });
    Liga(this, ActnControleSIRC, [this] { ControleEnvioSIRCClick(); });
}

// Needs the actions of CriaAcoesRegistro, since the buttons run and follow them. The widgets are
// copied into members so that the form can reach each one later.
void TFrmRegistroCivil::MontaBotoesRegistro(const QList<QAction*>& p_Acoes2Via)
{
    const TBotoesConsulta botoes = AcoesRegistroCivil::MontaBotoesConsulta(
        *this, p_Acoes2Via, ActnAverbacao, ActnGerarCertidao, ActnGerarTermo, [this] { Btn_GED_DigitalizarClick(); },
        [this] { Btn_GED_VisualizarClick(); });
    PnlBotoesConsulta = botoes.Painel;
    PopupMenu2Via = botoes.Menu2Via;
    BtnGerar2ViaCertidao = botoes.Gerar2ViaCertidao;
    BtnAverbacao = botoes.Averbacao;
    BtnGerarCertidao = botoes.GerarCertidao;
    BtnGerarTermo = botoes.GerarTermo;
    Btn_GED_Digitalizar = botoes.GED_Digitalizar;
    Btn_GED_Visualizar = botoes.GED_Visualizar;
}

void TFrmRegistroCivil::EstadoAcoesRegistro(bool p_Consulta, const QList<QAction*>& p_Outras)
{
    // The user's rights were put on the actions when the form was created:
    // a page never enables an action they refused.
    AcoesRegistroCivil::HabilitaAcoesPagina(m_DireitosAcoes, Criado(),
                                            QList<QAction*>{ActnGerarTermo, ActnGerarCertidao, Actn2ViaCertidao,
                                                            ActnCertidaoInteiroTeor, ActnAverbacao,
                                                            ActnSituacaoRegistro, ActnGerarMatricula} +
                                                p_Outras,
                                            p_Consulta);
    // Writing the registry number is a change of the entry.
    AcoesRegistroCivil::SegueDireitoAlterar({ActnGerarMatricula, MnGerarMatricula}, gv_bEstadoAlterar_UserControl);
    // Has to come after the page enabling, which would switch the action on again. With p_Consulta
    // true and the user's right granted, the annotation still ends disabled when the main window's
    // own annotation action is disabled.
    if (!AverbacaoPermitida())
        ActnAverbacao->setEnabled(false);
}

// Registry number, annotation and document-management handlers take their columns from this
// answer, while CodigoGrade, AtoCopia and the SIRC control read m_Especie directly. Answering
// another kind here changes only the first group.
const TEspecieRegistro& TFrmRegistroCivil::EspecieDaLinha() { return m_Especie; }

const TEspecieRegistro& TFrmRegistroCivil::EspecieDaTela() const { return m_Especie; }

// Judges the situation and type of the current row. Without a row both texts are empty, so callers
// test LinhaAtual() first.
bool TFrmRegistroCivil::PodeOperarLinha(const QString& p_Operacao)
{
    return RegrasRegistroCivil::PodeImprimirDocumento(ValorGrade(QStringLiteral("SITUACAOREGISTRO")),
                                                      ValorGrade(QStringLiteral("TIPOREGISTRO")), p_Operacao);
}

bool TFrmRegistroCivil::AverbacaoPermitida()
{
    // The right is read from the main window's action; when that window or action isn't there the
    // pointer is null and annotation counts as not permitted.
    QAction* averba = AcoesRegistroCivil::AcaoJanelaPrincipal(m_Especie.AcaoAverbacao);
    return averba && averba->isEnabled();
}

QString TFrmRegistroCivil::OperacaoAverbacao() const { return QStringLiteral("Averbação"); }

QString TFrmRegistroCivil::SemLinhaAverbacao() const
{
    return QStringLiteral("Nenhum registro selecionado para Averbação.");
}

// Expects a current row: without one it would pass empty texts and zeros on to the act dialog.
// p_TipoValor is both read and written, and the returned movement must be checked with
// AtoDoRegistro before it is taken as this entry's act.
int TFrmRegistroCivil::AtoCopia(const QString& p_Gratuito, TTipoValorAto& p_TipoValor, bool p_PreSelecionado)
{
    const TEspecieRegistro& e = m_Especie;
    return AcoesRegistroCivil::GeraAtoCopia(e.GrupoAtos, e.TipoLivro, ValorGrade(e.ColunaLivro),
                                            ValorGrade(e.ColunaFolha), ValorGrade(QStringLiteral("FRENTEVERSO")),
                                            InteiroGrade(e.ColunaTermo), p_Gratuito, p_TipoValor,
                                            ValorGrade(QStringLiteral("MATRICULA")), PartesDaLinha(), e.TabelaAto, InteiroGrade(e.ColunaChave), p_PreSelecionado);
}

// The page is tested before the row, so a clerk on another page is told to go to the search page,
// and p_SemLinha is shown only when that page is open without a row.
bool TFrmRegistroCivil::LinhaDaConsulta(const QString& p_SemLinha)
{
    if (PgCntrlCadastro->currentWidget() != TbShtConsulta) {
        ExibeMensagem(0, QStringLiteral("Opção disponível somente na tela de consulta."), MSG_INFORMACAO);
        return false;
    }
    if (!LinhaAtual()) {
        ExibeMensagem(0, p_SemLinha, MSG_INFORMACAO);
        return false;
    }
    return true;
}

void TFrmRegistroCivil::GerarMatriculaClick()
{
    if (!LinhaDaConsulta(QStringLiteral("Nenhuma registro selecionado para gerar matrícula.")))
        return;
    // The key is fixed before the call and captured by value, so the entry loaded is the one the
    // click was made on. The second function reads the grid itself when it is run, so the row must
    // still be the same then. metaObject() is virtual and gives the audit row the class name of
    // the concrete form.
    const int chave = CodigoGrade();
    AcoesRegistroCivil::GeraMatriculaNaGrade(
        *this, gv_bEstadoAlterar_UserControl, QString::fromLatin1(metaObject()->className()),
        [this, chave] { return CarregaMatricula(chave); },
        [this] {
            const TEspecieRegistro& e = EspecieDaLinha();
            return RegrasRegistroCivil::MontaMatriculaRegistro(
                e, DataGrade(QStringLiteral("DATAREGISTRO")), LocalidadeDaLinha(),
                InteiroGrade(e.ColunaLivro), InteiroGrade(e.ColunaFolha), InteiroGrade(e.ColunaTermo));
        });
}

void TFrmRegistroCivil::CopiarMatriculaClick(bool p_ComEspacos)
{
    // Without a row nothing happens and the clipboard keeps what it had.
    if (LinhaAtual())
        AcoesRegistroCivil::CopiaMatricula(ValorGrade(QStringLiteral("MATRICULA")), p_ComEspacos);
}

void TFrmRegistroCivil::ActnAverbacaoExecute()
{
    if (!LinhaAtual()) {
        ExibeMensagem(0, SemLinhaAverbacao(), MSG_INFORMACAO);
        return;
    }
    // The refusal test needs the row's values, so it follows the row test and precedes the opening
    // of the annotation.
    if (!PodeOperarLinha(OperacaoAverbacao()))
        return;
    AbreAverbacaoDaLinha();
}

void TFrmRegistroCivil::AbreAverbacaoDaLinha()
{
    AbreAverbacaoRegistro(EspecieDaLinha(), CodigoGrade(), DataGrade(QStringLiteral("DATAREGISTRO")),
                          ValorGrade(QStringLiteral("NOME")));
}

int TFrmRegistroCivil::LocalidadeDaLinha() { return InteiroGrade(QStringLiteral("CODLOCALIDADE")); }

QStringList TFrmRegistroCivil::PartesDaLinha() { return {ValorGrade(QStringLiteral("NOME"))}; }

QString TFrmRegistroCivil::RecusaSIRCDaLinha() { return QString(); }

void TFrmRegistroCivil::ActnSituacaoRegistroExecute()
{
    if (!LinhaDaConsulta(QStringLiteral("Nenhuma registro selecionado.")))
        return;
    // The dialog must outlive ExibeModal, because MostraSituacaoNaGrade reads from it the
    // situation it saved.
    const std::unique_ptr<TFrmSituacaoRegistro> d = NovaSituacao(CodigoGrade());
    // A kind without a situation of its own offers none.
    if (!d)
        return;
    ExibeModal(*d);
    AcoesRegistroCivil::MostraSituacaoNaGrade(CDSConsulta(), *d);
}

void TFrmRegistroCivil::Actn2ViaCertidaoCRCExecute()
{
    if (!LinhaAtual()) {
        ExibeMensagem(0, QStringLiteral("Nenhum registro selecionado para gerar Certidão."), MSG_INFORMACAO);
        return;
    }
    // Asked before the notice and the act dialog, so that a refused copy records no act.
    if (!LiberaCopiaCRC())
        return;
    AcoesRegistroCivil::AvisaCertidaoCRC();
    // Kept before the act dialog opens, so that the link test and the file use the same entry. If
    // the movement comes back as 1 and isn't linked to this key, AtoDoRegistro is false and no
    // file is made.
    const int codigo = CodigoGrade();
    TTipoValorAto tipoValor = tvaNormal;
    // The act's recording is preset and never free: the file never goes out without its seal.
    const int movimento = AtoCopia(QStringLiteral("N"), tipoValor, true);
    // "Somente consulta" answers 1 without recording: only an act of this entry counts.
    if (AcoesRegistroCivil::AtoDoRegistro(movimento, m_Especie.ColunaChave, codigo))
        GeraArquivoCRC(codigo);
}

void TFrmRegistroCivil::ActnVerAtosPraticadosExecute()
{
    if (!LinhaAtual()) {
        ExibeMensagem(0, QStringLiteral("Nenhum Registro selecionado para ver Atos praticados."), MSG_INFORMACAO);
        return;
    }
    VerAtosPraticados(CodigoGrade(), ValorGrade(QStringLiteral("NOME")));
}

void TFrmRegistroCivil::ControleEnvioSIRCClick()
{
    // The refusal is worked out from the row's values, so it is asked only when there is a row;
    // otherwise an empty text goes on and the missing row is reported by the call itself.
    AcoesRegistroCivil::ControleEnvioSIRC(*this, m_Especie, LinhaAtual() ? RecusaSIRCDaLinha() : QString());
}

void TFrmRegistroCivil::Btn_GED_DigitalizarClick()
{
    // Only an existing row can be refused. Without one the scanning form still opens, with key 0
    // and titles whose values are blank.
    if (LinhaAtual() && !PodeOperarLinha(QStringLiteral("Operação")))
        return;
    const TEspecieRegistro& e = EspecieDaLinha();
    const QString livro = ValorGrade(e.ColunaLivro), folha = ValorGrade(e.ColunaFolha),
                  lado = ValorGrade(QStringLiteral("FRENTEVERSO")), termo = ValorGrade(e.ColunaTermo);
    AcoesRegistroCivil::DigitalizaRegistroGED(
        e.GrupoGED, CodigoGrade(), QStringLiteral("Nome: ") + ValorGrade(QStringLiteral("NOME")),
        AcoesRegistroCivil::TituloLivroFolhaTermoGED(livro, folha, lado, termo),
        AcoesRegistroCivil::SugestaoArquivoGED(e.PrefixoArquivoGED, livro, folha, lado, termo));
}

// Opens for any row, without the PodeOperarLinha test that scanning makes, and with key 0 when
// there is no row.
void TFrmRegistroCivil::Btn_GED_VisualizarClick()
{
    const TEspecieRegistro& e = EspecieDaLinha();
    AcoesRegistroCivil::VisualizaRegistroGED(
        e.GrupoGED, CodigoGrade(), QStringLiteral("Nome: ") + ValorGrade(QStringLiteral("NOME")),
        AcoesRegistroCivil::TituloRegistroGED(ValorGrade(e.ColunaLivro), ValorGrade(e.ColunaFolha),
                                              ValorGrade(e.ColunaTermo)));
}

// The operation is ignored: after an insertion as after an alteration, the grid is reloaded by the
// key of the object just handled.
bool TFrmRegistroCivil::CarregaConsultaDoRegistro(TOperacao)
{
    return FormRegistroCivil::RecarregaGradePorChave(*this, m_Especie, ChaveDoObjeto());
}

void TFrmRegistroCivil::CDSConsultaAfterOpen(TDataSetMemoria& DataSet)
{
    // The base handler runs first, so the cancelled rows are highlighted on a grid it has already
    // set up.
    TFrmCadastro::CDSConsultaAfterOpen(DataSet);
    FormRegistroCivil::DestacaCancelados(*this);
}

void TFrmRegistroCivil::ActnGravarExecute(QObject* Sender)
{
    // Remembered before the save because go_Operacao changes when it succeeds. An insertion that
    // is still opInclusao afterwards was not stored, and only then are the seal forgotten and the
    // numbering checked.
    const bool inclusao = go_Operacao == opInclusao;
    // Its destructor runs on every way out, an exception included, so a save that fails after
    // GeraScriptPrincipal took the lock doesn't leave other workstations waiting for seals.
    struct TDevolveTrava {
        TFrmRegistroCivil& f;
        ~TDevolveTrava()
        {
            f.m_TravaSelo.reset();
            f.m_SeloDoAto.clear();
        }
    } devolve{*this};
    TFrmCadastro::ActnGravarExecute(Sender);
    if (inclusao && go_Operacao == opInclusao) {
        // The seal the refused script would have taken stays in the stock.
        TAtos_movimentoCTR::UltimoSeloObtido.clear();
        TrataNumeracaoTomada();
    }
}

bool TFrmRegistroCivil::GeraScriptPrincipal(TModel* pObjeto, TModel* p_CopiaObjeto)
{
    // Drops what an earlier attempt may have left, so a script that stops early can't show an old
    // seal.
    m_TravaSelo.reset();
    m_SeloDoAto.clear();
    const bool inclusao = go_Operacao == opInclusao;
    if (!pObjeto || (!inclusao && go_Operacao != opEdicao))
        return TFrmCadastro::GeraScriptPrincipal(pObjeto, p_CopiaObjeto);
    const TRegistroDoObjeto r = RegistroDoObjeto();
    QString matricula;
    if (!FormRegistroCivil::MatriculaDoRegistro(*r.Especie, r.Numeracao, matricula))
        return false;
    // The number goes into the object before the base builds the script from it; set later, it
    // would miss the statements that store the entry.
    DefineMatriculaDoObjeto(matricula);
    if (!TFrmCadastro::GeraScriptPrincipal(pObjeto, p_CopiaObjeto))
        return false;
    // An alteration stops here, as does an entry marked SemAto: neither takes a seal, so neither
    // takes the lock.
    if (!inclusao || r.SemAto)
        return true;
    // From the seal's choice to the commit no other workstation takes a seal.
    m_TravaSelo = std::make_unique<TAtos_movimentoCTR::TTravaSelo>();
    // The lock is a member and not a local because it must last beyond this method, until the
    // script is committed. Returning false gives up the save, and ActnGravarExecute releases
    // whatever was taken.
    if (!m_TravaSelo->TomaPerguntando())
        return false;
    try {
        // The key the insertion gave the entry ties the act to it.
        const TAtoGravado ato =
            FormRegistroCivil::AtoRegistroNoScript(*r.Especie, r.Numeracao, r.Nome, matricula, ChaveDoObjeto(), r.Ato);
        m_SeloDoAto = ato.Selo;
        // A movement of 0 or less means no act was chosen, and the registration is then refused
        // along with it.
        return ato.Movimento > 0;
    } catch (const std::exception& erro) {
        // The act could not be made: nothing of the registration is saved.
        ExibeMensagem(0, QString::fromUtf8(erro.what()), MSG_ERRO);
        return false;
    }
}

void TFrmRegistroCivil::RegistroGravado(TOperacao p_OperacaoAoGravar)
{
    // Released before the notice, so other workstations needn't wait for the clerk to read it. The
    // seal's text is cleared only after the notice has used it.
    m_TravaSelo.reset();
    // Uses the operation at the time of saving, because go_Operacao may already have moved on.
    if (p_OperacaoAoGravar == opInclusao)
        FormRegistroCivil::AvisaAtoGerado(m_SeloDoAto);
    m_SeloDoAto.clear();
}

void TFrmRegistroCivil::TrataNumeracaoTomada()
{
    // Nothing is renumbered without the clerk seeing it: the screen keeps
    // everything typed; with the server's numbering the next one of the
    // entry's own book is shown. Manual numbering is never changed.
    if (ActnNumeracaoManual->isChecked())
        return;
    const TEspecieRegistro& e = EspecieDaTela();
    const int localidade = LocalidadeDoObjeto();
    int livro = 0, termo = 0;
    NumeracaoDaTela(livro, termo);
    // The entry's own key goes along so that it isn't taken for the other record. When the number
    // is free, the save failed for another reason and the screen keeps its numbering.
    if (!FormRegistroCivil::NumeracaoDeOutroRegistro(e, localidade, livro, termo, ChaveDoObjeto()))
        return;
    int l = 0, f = 0, t = 0;
    QString fv;
    e.ProximaNumeracao(localidade, l, f, t, fv);
    // A side of "X" means there is no next position to offer, so the numbering on the screen stays
    // and no notice is given.
    if (fv == QLatin1String("X"))
        return;
    // The new numbering is put on the screen before the notice, so the clerk reads the message
    // with the changed fields already in view.
    MostraNumeracaoTomada(l, f, fv, t);
    FormRegistroCivil::AvisaNumeracaoMudou(l, f, fv, t);
}
