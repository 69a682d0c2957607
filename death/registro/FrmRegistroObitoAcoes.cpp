// The death register form's actions on an entry of its search grid: printing
// through the dispatcher, the CRC copy, the registry number, annotations, the
// situation, document management, the acts performed and the SIRC stamp.
#include "acts/certidao/FrmSelExtraiCertidao.h"
#include "acts/movimento/Atos_movimentoCTR.h"
#include "entries/averbacao/AbreAverbacao.h"
#include "core/base/Texto.h"
#include "core/state/DataServidor.h"
#include "core/state/InfoConexao.h"
#include "core/system/ArquivosPastas.h"
#include "core/system/Mensagem.h"
#include "core/widgets/JanelaModal.h"
#include "core/widgets/Processando.h"
#include "death/registro/FrmRegistroObito.h"
#include "death/situacao/FrmSituacaoRegObito.h"
#include "shell/controls/QZ_CheckBox.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

namespace {

using TTipo = TObitoCTR::TTipoDocumento;

// The document-management groups of the death book and of the stillbirth book.
constexpr int GRUPO_GED_OBITO = 4;
constexpr int GRUPO_GED_NATIMORTO = 5;

}  // namespace

const TValoresSIRCRegistro& TFrmRegistroObito::ValoresSIRC()
{
    static const TValoresSIRCRegistro valores{QStringLiteral("OBITO"), QStringLiteral("CODOBITO"),
                                              QStringLiteral("Registro de Óbito"), QStringLiteral("FrmRegistroObito"),
                                              {QStringLiteral("NOME")}, true};
    return valores;
}

TObitoCTR::TTipoDocumento TFrmRegistroObito::TipoImpresso(TTipo p_Pedido, bool p_Natimorto)
{
    if (!p_Natimorto)
        return p_Pedido;
    switch (p_Pedido) {
    case TObitoCTR::tdTermo:
        return TObitoCTR::tdTermoNatimorto;
    case TObitoCTR::tdCertidao:
        return TObitoCTR::tdCertidaoNatimorto;
    case TObitoCTR::tdCertidao2Via:
        return TObitoCTR::tdCertidao2ViaNatimorto;
    case TObitoCTR::tdCertidaoInteiroTeor:
        return TObitoCTR::tdCertidaoInteiroTeorNatimorto;
    default:
        return p_Pedido;
    }
}

QString TFrmRegistroObito::TituloDocumento(TTipo p_Tipo)
{
    switch (p_Tipo) {
    case TObitoCTR::tdTermo:
        return QStringLiteral("Termo de Óbito");
    case TObitoCTR::tdTermoNatimorto:
        return QStringLiteral("Termo de Óbito - Natimorto");
    case TObitoCTR::tdCertidaoNatimorto:
        return QStringLiteral("Certidão de Óbito - Natimorto");
    case TObitoCTR::tdCertidao2ViaNatimorto:
        return QStringLiteral("2ª Via de Óbito - Natimorto");
    case TObitoCTR::tdCertidaoInteiroTeorNatimorto:
        return QStringLiteral("Certidão de Inteiro Teor - Natimorto");
    case TObitoCTR::tdGuiaSepultamento:
        return QStringLiteral("Guia de Sepultamento");
    default:
        return QString();
    }
}

void TFrmRegistroObito::MontaAcoes()
{
    auto acao = [this](const char* p_Nome, const QString& p_Texto) {
        auto* a = new QAction(p_Texto, this);
        a->setObjectName(QString::fromLatin1(p_Nome));
        return a;
    };
    ActnSituacaoRegistro = acao("ActnSituacaoRegistro", QStringLiteral("Situação do Registro"));
    ActnGerarMatricula = acao("ActnGerarMatricula", QStringLiteral("Gerar Matrícula"));
    ActnGerarTermo = acao("ActnGerarTermo", QStringLiteral("Gerar Termo"));
    ActnGerarCertidao = acao("ActnGerarCertidao", QStringLiteral("Gerar Certidão"));
    Actn2ViaCertidao = acao("Actn2ViaCertidao", QStringLiteral("Gerar 2ª Via Certidão"));
    Actn2ViaCertidaoCRC = acao("Actn2ViaCertidaoCRC", QStringLiteral("Gerar 2ª Via Certidão - CRC"));
    ActnCertidaoInteiroTeor = acao("ActnCertidaoInteiroTeor", QStringLiteral("Gerar Certidão de Inteiro Teor"));
    ActnGuiaSepultamento = acao("ActnGuiaSepultamento", QStringLiteral("Guia de Sepultamento"));
    ActnComunicacao = acao("ActnComunicacao", QStringLiteral("Comunicação de Óbito"));
    ControledeenvioaoSIRC1 = acao("ControledeenvioaoSIRC1", QStringLiteral("Controle de envio ao SIRC"));
    ActnVerAtosPraticados = acao("ActnVerAtosPraticados", QStringLiteral("Ver Atos Praticados"));

    // The control menu, after the base's items, in groups.
    QMenu* m = PopupMenuControle;
    m->addSeparator();
    m->addAction(ActnNumeracaoManual);
    m->addAction(ActnSituacaoRegistro);
    m->addSeparator();
    for (QAction* a : {ActnGerarMatricula, ActnGerarTermo, ActnGerarCertidao, Actn2ViaCertidao, Actn2ViaCertidaoCRC,
                       ActnCertidaoInteiroTeor, ActnGuiaSepultamento})
        m->addAction(a);
    m->addSeparator();
    m->addAction(ActnAverbacao);
    m->addSeparator();
    m->addAction(ActnComunicacao);
    m->addSeparator();
    m->addAction(ControledeenvioaoSIRC1);
    m->addSeparator();
    m->addAction(ActnVerAtosPraticados);

    MnCopiarMatriculaComEspacos = acao("MnCopiarMatriculacomespacos", QStringLiteral("Copiar Matrícula (com espaços)"));
    MnCopiarMatriculaComEspacos->setData(1);
    MnCopiarMatriculaSemEspacos = acao("MnCopiarMatriculasemespacos", QStringLiteral("Copiar Matrícula (sem espaços)"));
    MnCopiarMatriculaSemEspacos->setData(0);
    MnGerarMatricula = acao("MnGerarMatricula", QStringLiteral("Gerar Matrícula"));
    PMnCopiar->addAction(MnCopiarMatriculaComEspacos);
    PMnCopiar->addAction(MnCopiarMatriculaSemEspacos);
    PMnCopiar->addAction(MnGerarMatricula);

    // The buttons below the search grid.
    const TBotoesConsulta botoes = AcoesRegistroCivil::MontaBotoesConsulta(
        *this, {Actn2ViaCertidao, Actn2ViaCertidaoCRC}, ActnAverbacao, ActnGerarCertidao, ActnGerarTermo,
        [this] { Btn_GED_DigitalizarClick(); }, [this] { Btn_GED_VisualizarClick(); });
    PnlBotoesConsulta = botoes.Painel;
    PopupMenu2Via = botoes.Menu2Via;
    BtnGerar2ViaCertidao = botoes.Gerar2ViaCertidao;
    BtnAverbacao = botoes.Averbacao;
    BtnGerarCertidao = botoes.GerarCertidao;
    BtnGerarTermo = botoes.GerarTermo;
    Btn_GED_Digitalizar = botoes.GED_Digitalizar;
    Btn_GED_Visualizar = botoes.GED_Visualizar;

    using AcoesRegistroCivil::Liga;
    // The print actions with their free-of-charge default and whether the clerk may change it.
    const struct {
        QAction* acao;
        TTipo tipo;
        bool gratuito, escolhe;
    } impressoes[] = {
        {ActnGerarTermo, TObitoCTR::tdTermo, true, false},
        {ActnGerarCertidao, TObitoCTR::tdCertidao, true, false},
        {Actn2ViaCertidao, TObitoCTR::tdCertidao2Via, false, true},
        {ActnCertidaoInteiroTeor, TObitoCTR::tdCertidaoInteiroTeor, false, true},
        {ActnGuiaSepultamento, TObitoCTR::tdGuiaSepultamento, true, false},
        {ActnComunicacao, TObitoCTR::tdComunicacao, false, true},
    };
    for (const auto& i : impressoes)
        Liga(this, i.acao, [this, tipo = i.tipo, gratuito = i.gratuito, escolhe = i.escolhe] {
            ImprimeDocumentoObito(InteiroGrade("CODOBITO"), tipo, escolhe,
                                  gratuito ? QStringLiteral("S") : QStringLiteral("N"));
        });
    Liga(this, Actn2ViaCertidaoCRC, [this] { Actn2ViaCertidaoCRCExecute(); });
    Liga(this, ActnGerarMatricula, [this] { GerarMatriculaClick(); });
    Liga(this, MnGerarMatricula, [this] { GerarMatriculaClick(); });
    for (QAction* copia : {MnCopiarMatriculaComEspacos, MnCopiarMatriculaSemEspacos})
        Liga(this, copia, [this, copia] { CopiarMatrculacomespaos1Click(copia->data().toInt()); });
    Liga(this, ActnAverbacao, [this] { ActnAverbacaoExecute(); });
    Liga(this, ActnSituacaoRegistro, [this] { ActnSituacaoRegistroExecute(); });
    Liga(this, ControledeenvioaoSIRC1, [this] { ControledeenvioaoSIRC1Click(); });
    Liga(this, ActnVerAtosPraticados, [this] { ActnVerAtosPraticadosExecute(); });
}

void TFrmRegistroObito::EstadoAcoesPagina()
{
    const bool consulta = PgCntrlCadastro->currentWidget() == TbShtConsulta;
    // The user's rights were put on the actions when the form was created:
    // a page never enables an action they refused.
    AcoesRegistroCivil::HabilitaAcoesPagina(m_DireitosAcoes, Criado(),
                                            {ActnGerarTermo, ActnGerarCertidao, Actn2ViaCertidao,
                                             ActnCertidaoInteiroTeor, ActnAverbacao, ActnSituacaoRegistro,
                                             ActnGerarMatricula},
                                            consulta);
    AcoesRegistroCivil::HabilitaAcoesPagina(m_DireitosAcoes, Criado(), {ActnNumeracaoManual},
                                            PgCntrlCadastro->currentWidget() == TbShtDados);
    if (!m_AverbacaoPermitida)
        ActnAverbacao->setEnabled(false);
}

bool TFrmRegistroObito::LinhaAtual() { return CDSConsulta().Ativo() && !CDSConsulta().Vazio(); }

QString TFrmRegistroObito::ValorGrade(const char* p_Coluna)
{
    TCampoMemoria* c = CDSConsulta().ProcuraCampo(QString::fromLatin1(p_Coluna));
    return c && LinhaAtual() ? Apara(c->ComoTexto()) : QString();
}

int TFrmRegistroObito::InteiroGrade(const char* p_Coluna)
{
    bool ok = false;
    const int v = ValorGrade(p_Coluna).toInt(&ok);
    return ok ? v : 0;
}

bool TFrmRegistroObito::NatimortoGrade() { return ValorGrade("NATIMORTO") == QLatin1String("S"); }

bool TFrmRegistroObito::PodeImprimirLinha(TTipo p_TipoDocumento)
{
    TCampoMemoria* digitado = CDSConsulta().ProcuraCampo(QStringLiteral("DATADIGITADO"));
    return TObitoCTR::PodeImprimirDocumento(
        p_TipoDocumento, ValorGrade("SITUACAOREGISTRO"), ValorGrade("TIPOREGISTRO"),
        digitado && !digitado->Nulo() ? digitado->ComoDataHora() : TDateTime(), DataServidor::Valor(),
        ValorGrade("LIVROOBITO"), ValorGrade("FOLHAOBITO"), ValorGrade("FRENTEVERSO"), ValorGrade("ORDEMOBITO"),
        ValorGrade("NOME"), QStringLiteral("Operação"));
}

int TFrmRegistroObito::AtoCopia(const QString& p_Gratuito, TTipoValorAto& p_TipoValor, bool p_PreSelecionado)
{
    return AcoesRegistroCivil::GeraAtoCopia(TGrupoAtos::Obito, QStringLiteral("OBITO"), ValorGrade("LIVROOBITO"),
                                            ValorGrade("FOLHAOBITO"), ValorGrade("FRENTEVERSO"),
                                            InteiroGrade("ORDEMOBITO"), p_Gratuito, p_TipoValor,
                                            ValorGrade("MATRICULA"), ValorGrade("NOME"), tbrOBITO,
                                            InteiroGrade("CODOBITO"), p_PreSelecionado);
}

void TFrmRegistroObito::ImprimeDocumentoObito(int p_CodObito, TTipo p_TipoDocumento, bool p_PermiteGratuito,
                                              const QString& p_GratuitoPadrao)
{
    if (!LinhaAtual()) {
        ExibeMensagem(0, QStringLiteral("Nenhuma registro selecionado para impressão."), MSG_INFORMACAO);
        return;
    }
    // The release of a late first certificate is asked for the kind requested,
    // so a stillbirth's first certificate asks for it too.
    if (!PodeImprimirLinha(p_TipoDocumento))
        return;
    const QString nome = ValorGrade("NOME");

    TRestauraImpressao restaura(PnlBotoesConsulta);
    restaura.Dialogo = std::make_unique<TFrmSelExtraiCertidao>(this);
    TFrmSelExtraiCertidao& d = *restaura.Dialogo;
    d.gv_TipoCargo = tcRegistroCivil;
    d.QZ_CheckBox_Gratuito->setChecked(p_GratuitoPadrao == QLatin1String("S"));
    d.GrpBxOpcoes->setEnabled(p_PermiteGratuito);
    d.QZ_CheckBox_Gratuito->setEnabled(p_PermiteGratuito);
    const TTipo tipo = TipoImpresso(p_TipoDocumento, NatimortoGrade());
    const QString titulo = TituloDocumento(tipo);
    d.setWindowTitle(titulo);
    d.LblTitulo->setText(titulo);
    d.LblMensagem->setText(QStringLiteral("Impressão de documento de:\r\n") + nome);
    ExibeModal(d);
    if (!d.gv_Liberado)
        return;

    // The guide and the communication record no act and print as not free;
    // the other kinds start free, and a copy's act dialog decides.
    TTipoValorAto tipoValor = tvaNormal;
    QString selo;
    if (tipo != TObitoCTR::tdGuiaSepultamento && tipo != TObitoCTR::tdComunicacao) {
        const QString gratuito = d.QZ_CheckBox_Gratuito->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
        tipoValor = tvaGratuito;
        // No other act's seal is left as this print's.
        TAtos_movimentoCTR::UltimoSeloObtido.clear();
        if (p_TipoDocumento == TObitoCTR::tdCertidao2Via || p_TipoDocumento == TObitoCTR::tdCertidaoInteiroTeor) {
            if (!AcoesRegistroCivil::ModeloDeImpressaoPronto(TObitoCTR::RetornaModeloObito(
                    tipo, ComSeparadorFinal(TInfoConexao::PastaSistemaLocal()),
                    gratuito == QLatin1String("S") ? QStringLiteral("_GRAT") : QString())))
                return;
            const int movimento = AtoCopia(gratuito, tipoValor, false);
            if (movimento <= 0)
                return;
            selo = AcoesRegistroCivil::SeloDoAtoDoRegistro(movimento, QStringLiteral("CODOBITO"), p_CodObito);
        }
    }
    // A term, a first certificate, the guide and the communication carry the
    // entry's own registration seal, which the print routine reads itself.
    restaura.Progresso.reset(MostraProcessando(this, QStringLiteral("Processando")));
    TObitoCTR::ImprimeObito(p_CodObito, tipo, tipoValor != tvaNormal, d.gv_EscreventeAssina,
                            d.gv_CargoEscreventeAssina, d.gv_EscreventeFirma, d.gv_CargoEscreventeFirma, selo);
}

void TFrmRegistroObito::Actn2ViaCertidaoCRCExecute()
{
    if (!LinhaAtual()) {
        ExibeMensagem(0, QStringLiteral("Nenhum registro selecionado para gerar Certidão."), MSG_INFORMACAO);
        return;
    }
    if (!PodeImprimirLinha(TObitoCTR::tdCertidao2Via))
        return;
    AcoesRegistroCivil::AvisaCertidaoCRC();
    const int codigo = InteiroGrade("CODOBITO");
    TTipoValorAto tipoValor = tvaNormal;
    TAtos_movimentoCTR::UltimoSeloObtido.clear();
    // The act's recording is preset and never free: the file never goes out without its seal.
    const int movimento = AtoCopia(QStringLiteral("N"), tipoValor, true);
    // "Somente consulta" answers 1 without recording: only an act of this entry counts.
    if (AcoesRegistroCivil::AtoDoRegistro(movimento, QStringLiteral("CODOBITO"), codigo))
        TObitoCTR::GeraXMLObito_CRC(codigo);
}

void TFrmRegistroObito::GerarMatriculaClick()
{
    if (PgCntrlCadastro->currentWidget() != TbShtConsulta) {
        ExibeMensagem(0, QStringLiteral("Opção disponível somente na tela de consulta."), MSG_INFORMACAO);
        return;
    }
    if (!LinhaAtual()) {
        ExibeMensagem(0, QStringLiteral("Nenhuma registro selecionado para gerar matrícula."), MSG_INFORMACAO);
        return;
    }
    const QString matricula = TObitoCTR::CriaMatriculaObito(
        ValorGrade("NATIMORTO"), CDSConsulta().CampoPorNome(QStringLiteral("DATAREGISTRO")).ComoDataHora(),
        InteiroGrade("CODLOCALIDADE"), InteiroGrade("LIVROOBITO"), InteiroGrade("FOLHAOBITO"),
        InteiroGrade("ORDEMOBITO"), InteiroGrade("CODOBITO"));
    AcoesRegistroCivil::MostraNaGrade(CDSConsulta(), QStringLiteral("MATRICULA"), matricula);
}

void TFrmRegistroObito::CopiarMatrculacomespaos1Click(int p_Tag)
{
    if (LinhaAtual())
        AcoesRegistroCivil::CopiaMatricula(ValorGrade("MATRICULA"), p_Tag == 1);
}

void TFrmRegistroObito::ActnAverbacaoExecute()
{
    if (!LinhaAtual()) {
        ExibeMensagem(0, QStringLiteral("Nenhum nome selecionado para Averbação."), MSG_INFORMACAO);
        return;
    }
    if (!PodeImprimirLinha(TObitoCTR::tdCertidao2Via))
        return;
    AbreAverbacaoRegistro(AverbacaoRegistro::CLASSE_OBITO,
                          AverbacaoRegistro::LinhasObito(
                              InteiroGrade("CODOBITO"),
                              CDSConsulta().CampoPorNome(QStringLiteral("DATAREGISTRO")).ComoDataHora(),
                              ValorGrade("NOME")));
}

void TFrmRegistroObito::ActnSituacaoRegistroExecute()
{
    if (PgCntrlCadastro->currentWidget() != TbShtConsulta) {
        ExibeMensagem(0, QStringLiteral("Opção disponível somente na tela de consulta."), MSG_INFORMACAO);
        return;
    }
    if (!LinhaAtual()) {
        ExibeMensagem(0, QStringLiteral("Nenhuma registro selecionado."), MSG_INFORMACAO);
        return;
    }
    TFrmSituacaoRegObito d(this);
    d.gv_CodObito = InteiroGrade("CODOBITO");
    ExibeModal(d);
    AcoesRegistroCivil::MostraSituacaoNaGrade(CDSConsulta(), d);
}

void TFrmRegistroObito::Btn_GED_DigitalizarClick()
{
    if (LinhaAtual() && !PodeImprimirLinha(TObitoCTR::tdCertidao2Via))
        return;
    const bool natimorto = NatimortoGrade();
    const QString livro = ValorGrade("LIVROOBITO"), folha = ValorGrade("FOLHAOBITO"), lado = ValorGrade("FRENTEVERSO"),
                  termo = ValorGrade("ORDEMOBITO");
    AcoesRegistroCivil::DigitalizaRegistroGED(
        natimorto ? GRUPO_GED_NATIMORTO : GRUPO_GED_OBITO, InteiroGrade("CODOBITO"),
        QStringLiteral("Nome: ") + ValorGrade("NOME"),
        AcoesRegistroCivil::TituloLivroFolhaTermoGED(livro, folha, lado, termo),
        AcoesRegistroCivil::SugestaoArquivoGED(natimorto ? QStringLiteral("L_AUX") : QStringLiteral("L"), livro, folha,
                                               lado, termo));
}

void TFrmRegistroObito::Btn_GED_VisualizarClick()
{
    AcoesRegistroCivil::VisualizaRegistroGED(
        NatimortoGrade() ? GRUPO_GED_NATIMORTO : GRUPO_GED_OBITO, InteiroGrade("CODOBITO"),
        QStringLiteral("Nome: ") + ValorGrade("NOME"),
        AcoesRegistroCivil::TituloRegistroGED(ValorGrade("LIVROOBITO"), ValorGrade("FOLHAOBITO"),
                                              ValorGrade("ORDEMOBITO")));
}

void TFrmRegistroObito::ActnVerAtosPraticadosExecute()
{
    if (!LinhaAtual()) {
        ExibeMensagem(0, QStringLiteral("Nenhum Registro selecionado para ver Atos praticados."), MSG_INFORMACAO);
        return;
    }
    QString selo;
    int ato = 0;
    TObitoCTR::VerAtosPraticados_Obito(InteiroGrade("CODOBITO"), ValorGrade("NOME"), selo, ato);
}

void TFrmRegistroObito::ControledeenvioaoSIRC1Click() { AcoesRegistroCivil::ControleEnvioSIRC(*this, ValoresSIRC()); }
