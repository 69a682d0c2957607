// The birth register form's actions on an entry: printing through the
// dispatcher, the CRC copy, the registry number, annotations, the situation,
// document management, the acts performed, the SIRC stamp, standard texts
// and the maternity unit's file.
#include "acts/certidao/FrmSelExtraiCertidao.h"
#include "core/widgets/CriaComponente.h"
#include "acts/movimento/Atos_movimentoCTR.h"
#include "entries/averbacao/AbreAverbacao.h"
#include "birth/nascimento/FrmRegistroNascimento.h"
#include "birth/nascimento/NascimentoCTR.h"
#include "birth/nascimento/XMLRegNascUnidInterligada.h"
#include "birth/nascimento/FrmSituacaoRegNascimento.h"
#include "core/base/Matricula.h"
#include "core/base/Texto.h"
#include "core/state/DataServidor.h"
#include "core/state/InfoConexao.h"
#include "core/system/ArquivosPastas.h"
#include "core/system/Mensagem.h"
#include "core/widgets/JanelaModal.h"
#include "core/widgets/Processando.h"
#include "registers/textos/TextoPadraoBotao.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/validadores/QZ_ValidadorDoc.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

constexpr int GRUPO_GED_NASCIMENTO = 1;

}  // namespace

const TValoresSIRCRegistro& TFrmRegistroNascimento::ValoresSIRC()
{
    static const TValoresSIRCRegistro valores{QStringLiteral("NASCIMENTO"), QStringLiteral("CODNASCIMENTO"),
                                              QStringLiteral("Registro de Nascimento"),
                                              QStringLiteral("FrmRegistroNascimento"), {QStringLiteral("NOME")}, true};
    return valores;
}

TSubTipoDocumentoNascimento TFrmRegistroNascimento::VarianteDocumento(const QString& p_Indigena,
                                                                      const QString& p_LocalNascimento,
                                                                      const QString& p_Adocao,
                                                                      const QString& p_NomeJuiz)
{
    if (p_Indigena == QLatin1String("S"))
        return stdIndigena;
    if (p_LocalNascimento == QLatin1String("3"))
        return stdDomicilio;
    if (p_Adocao == QLatin1String("S"))
        return stdAdocao;
    if (!Apara(p_NomeJuiz).isEmpty())
        return stdMandado;
    return stdNormal;
}

QString TFrmRegistroNascimento::TituloDocumento(TTipoDocumentoNascimento p_Tipo)
{
    switch (p_Tipo) {
    case tdTermo:
        return QStringLiteral("Termo de Nascimento");
    case tdCertidao:
        return QStringLiteral("Certidão de Nascimento");
    case tdCertidao2Via:
        return QStringLiteral("2ª Via de Nascimento");
    case tdCertidaoInteiroTeor:
        return QStringLiteral("Certidão de Inteiro Teor");
    case tdCertidaoReduzida:
        return QStringLiteral("2ª Via de Nascimento - Reduzida");
    case tdDeclaracaoNascimento:
        return QStringLiteral("Declaração de Nascimento");
    }
    return QString();
}

void TFrmRegistroNascimento::MontaAcoes()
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
    Actn2ViaCertidaoReduzida = acao("Actn2ViaCertidaoReduzida", QStringLiteral("Gerar 2ª Via Certidão - Reduzida"));
    ActnCertidaoInteiroTeor = acao("ActnCertidaoInteiroTeor", QStringLiteral("Gerar Certidão de Inteiro Teor"));
    ActnAverbacao = acao("ActnAverbacao", QStringLiteral("Averbação"));
    ActnGerarCPF = acao("ActnGerarCPF", QStringLiteral("Gerar CPF - CRC"));
    ControledeenvioaoSIRC = acao("ControledeenvioaoSIRC", QStringLiteral("Controle de envio ao SIRC"));
    ActnVerAtosPraticados = acao("ActnVerAtosPraticados", QStringLiteral("Ver Atos Praticados"));

    QMenu* m = PopupMenuControle;
    m->addSeparator();
    m->addAction(ActnSituacaoRegistro);
    m->addSeparator();
    m->addAction(ActnGerarMatricula);
    m->addSeparator();
    for (QAction* a : {ActnGerarTermo, ActnGerarCertidao, Actn2ViaCertidao, Actn2ViaCertidaoCRC,
                       Actn2ViaCertidaoReduzida, ActnCertidaoInteiroTeor})
        m->addAction(a);
    m->addSeparator();
    m->addAction(ActnAverbacao);
    m->addSeparator();
    m->addAction(ActnGerarCPF);
    m->addAction(ControledeenvioaoSIRC);
    m->addAction(ActnVerAtosPraticados);

    MnCopiarMatriculaComEspacos = acao("MnCopiarMatriculacomespacos", QStringLiteral("Copiar Matrícula (com espaços)"));
    MnCopiarMatriculaSemEspacos = acao("MnCopiarMatriculasemespacos", QStringLiteral("Copiar Matrícula (sem espaços)"));
    MnGerarMatricula = acao("MnGerarMatricula", QStringLiteral("Gerar Matrícula"));
    PMnCopiar->addAction(MnCopiarMatriculaComEspacos);
    PMnCopiar->addAction(MnCopiarMatriculaSemEspacos);
    PMnCopiar->addAction(MnGerarMatricula);

    // The buttons below the search grid.
    const TBotoesConsulta botoes = AcoesRegistroCivil::MontaBotoesConsulta(
        *this, {Actn2ViaCertidao, Actn2ViaCertidaoCRC, Actn2ViaCertidaoReduzida}, ActnAverbacao, ActnGerarCertidao,
        ActnGerarTermo, [this] { Btn_GED_DigitalizarClick(); }, [this] { Btn_GED_VisualizarClick(); });
    PnlBotoesConsulta = botoes.Painel;
    PopupMenu2Via = botoes.Menu2Via;
    BtnGerar2ViaCertidao = botoes.Gerar2ViaCertidao;
    BtnAverbacao = botoes.Averbacao;
    BtnGerarCertidao = botoes.GerarCertidao;
    BtnGerarTermo = botoes.GerarTermo;
    Btn_GED_Digitalizar = botoes.GED_Digitalizar;
    Btn_GED_Visualizar = botoes.GED_Visualizar;

    // The standard texts: all three append to the observations.
    SpdBtnPadraoObsNasc = CriaBotao(TbShtObservacao, "SpdBtnPadraoObsNasc", QStringLiteral("Texto padronizado : Observações"));
    SpdBtnPadMandadoNasc = CriaBotao(TbShtMandado, "SpdBtnPadMandadoNasc", QStringLiteral("Texto Padronizado Mandado"));
    SpdBtnPadraoRogoNasc = CriaBotao(TbShtARogo, "SpdBtnPadraoRogoNasc", QStringLiteral("Texto padronizado : A Rogo"));
    if (auto* l = qobject_cast<QBoxLayout*>(TbShtObservacao->layout()))
        l->insertWidget(0, SpdBtnPadraoObsNasc, 0, Qt::AlignLeft);
    if (auto* l = qobject_cast<QBoxLayout*>(TbShtARogo->layout()))
        l->insertWidget(0, SpdBtnPadraoRogoNasc, 0, Qt::AlignLeft);
    if (auto* g = qobject_cast<QGridLayout*>(TbShtMandado->layout()))
        g->addWidget(SpdBtnPadMandadoNasc, g->rowCount(), 0, Qt::AlignLeft);

    BtnImportarXML->setToolTip(QStringLiteral("Importar registro da Unidade Interligada"));

    using AcoesRegistroCivil::Liga;
    Liga(this, ActnGerarTermo, [this] { ImprimeDaGrade(tdTermo); });
    Liga(this, ActnGerarCertidao, [this] { ImprimeDaGrade(tdCertidao); });
    Liga(this, Actn2ViaCertidao, [this] { ImprimeDaGrade(tdCertidao2Via); });
    Liga(this, ActnCertidaoInteiroTeor, [this] { ImprimeDaGrade(tdCertidaoInteiroTeor); });
    Liga(this, Actn2ViaCertidaoReduzida, [this] { ImprimeDaGrade(tdCertidaoReduzida); });
    Liga(this, Actn2ViaCertidaoCRC, [this] { Actn2ViaCertidaoCRCExecute(); });
    Liga(this, ActnGerarMatricula, [this] { GerarMatriculaClick(); });
    Liga(this, MnGerarMatricula, [this] { GerarMatriculaClick(); });
    Liga(this, MnCopiarMatriculaComEspacos, [this] { CopiarMatriculaClick(true); });
    Liga(this, MnCopiarMatriculaSemEspacos, [this] { CopiarMatriculaClick(false); });
    Liga(this, ActnAverbacao, [this] { ActnAverbacaoExecute(); });
    Liga(this, ActnSituacaoRegistro, [this] { ActnSituacaoRegistroExecute(); });
    Liga(this, ActnGerarCPF, [this] { ActnGerarCPFExecute(); });
    Liga(this, ControledeenvioaoSIRC, [this] { ControledeenvioaoSIRCClick(); });
    Liga(this, ActnVerAtosPraticados, [this] { ActnVerAtosPraticadosExecute(); });
    // The standard-text buttons with their key and the field's name in the search title.
    const std::tuple<QPushButton*, const char*, const char*> textos[] = {
        {SpdBtnPadraoObsNasc, "SPDBTNPADRAOOBSNASC", "observações"},
        {SpdBtnPadMandadoNasc, "SPDBTNPADMANDADONASC", "mandado"},
        {SpdBtnPadraoRogoNasc, "SPDBTNPADRAOROGONASC", "A Rogo"}};
    for (const auto& [botao, chave, campo] : textos)
        Liga(this, botao, [this, chave, campo] {
            TextoPadraoClick(QString::fromLatin1(chave), QString::fromUtf8(campo));
        });
}

void TFrmRegistroNascimento::EstadoAcoesPagina(TPaginaExibir p_Pagina)
{
    const QList<QAction*> doGrid = {ActnGerarTermo, ActnGerarCertidao, Actn2ViaCertidao, Actn2ViaCertidaoReduzida,
                                    ActnCertidaoInteiroTeor, ActnSituacaoRegistro, ActnGerarMatricula, ActnAverbacao};
    // The user's rights were put on the actions when the form was created:
    // a page never enables an action they refused.
    AcoesRegistroCivil::HabilitaAcoesPagina(m_DireitosAcoes, Criado(), doGrid, p_Pagina == peGrid);
    // The annotation also follows the user's right to the main window's annotation form.
    QAction* averba = AcoesRegistroCivil::AcaoJanelaPrincipal(QStringLiteral("ActnAverbaNascimento"));
    if (!averba || !averba->isEnabled())
        ActnAverbacao->setEnabled(false);
}

bool TFrmRegistroNascimento::LinhaAtual() { return CDSConsulta().Ativo() && !CDSConsulta().Vazio(); }

QString TFrmRegistroNascimento::ValorGrade(const char* p_Coluna)
{
    TCampoMemoria* c = CDSConsulta().ProcuraCampo(QString::fromLatin1(p_Coluna));
    return c && LinhaAtual() ? c->ComoTexto() : QString();
}

int TFrmRegistroNascimento::InteiroGrade(const char* p_Coluna)
{
    bool ok = false;
    const int v = Apara(ValorGrade(p_Coluna)).toInt(&ok);
    return ok ? v : 0;
}

void TFrmRegistroNascimento::ImprimeDaGrade(TTipoDocumentoNascimento p_TipoDocumento)
{
    const bool copia = p_TipoDocumento != tdTermo && p_TipoDocumento != tdCertidao;
    ImprimeDocumentoNascimento(InteiroGrade("CODNASCIMENTO"), p_TipoDocumento,
                               copia ? QStringLiteral("N") : QStringLiteral("S"), InteiroGrade("CODLOCALIDADE"), copia);
}

void TFrmRegistroNascimento::ImprimeDocumentoNascimento(int p_CodNascimento, TTipoDocumentoNascimento p_TipoDocumento,
                                                        const QString& p_GratuitoPadrao, int p_CodLocalidade,
                                                        bool p_PermiteGratuito)
{
    if (!LinhaAtual()) {
        ExibeMensagem(0, QStringLiteral("Nenhuma registro selecionado para impressão."), MSG_INFORMACAO);
        return;
    }
    if (!TNascimentoCTR::PodeImprimirDocumento(ValorGrade("SITUACAOREGISTRO"), ValorGrade("TIPOREGISTRO"),
                                               QStringLiteral("Impressão")))
        return;
    const QString nome = ValorGrade("NOME");
    const QString livro = ValorGrade("LIVRONASCIMENTO");
    const QString folha = ValorGrade("FOLHANASCIMENTO");
    const QString lado = ValorGrade("FRENTEVERSO");
    const QString termo = ValorGrade("ORDEMNASCIMENTO");

    TRestauraImpressao restaura(PnlBotoesConsulta);
    restaura.Dialogo = std::make_unique<TFrmSelExtraiCertidao>(this);
    TFrmSelExtraiCertidao& d = *restaura.Dialogo;
    d.gv_TipoCargo = tcRegistroCivil;
    d.QZ_CheckBox_Gratuito->setChecked(p_GratuitoPadrao == QLatin1String("S"));
    d.GrpBxOpcoes->setEnabled(p_PermiteGratuito);
    d.QZ_CheckBox_Gratuito->setEnabled(p_PermiteGratuito);
    const QString titulo = TituloDocumento(p_TipoDocumento);
    d.setWindowTitle(titulo);
    d.LblTitulo->setText(titulo);
    d.LblMensagem->setText(QStringLiteral("Impressão de ") + titulo + QStringLiteral(" de:\n") + nome);
    ExibeModal(d);
    if (!d.gv_Liberado)
        return;
    if (!TNascimentoCTR::LiberaImpressaoSupervisor(p_TipoDocumento,
                                                   CDSConsulta().CampoPorNome(QStringLiteral("DATADIGITADO")).ComoDataHora(),
                                                   DataServidor::Valor(), livro, folha, lado, termo, nome))
        return;

    const bool gratuito = d.QZ_CheckBox_Gratuito->isChecked();
    TTipoValorAto tipoValor = gratuito ? tvaGratuito : tvaNormal;
    const TSubTipoDocumentoNascimento variante = VarianteDocumento(
        ValorGrade("INDIGENA"), ValorGrade("LOCALNASCIMENTO"), ValorGrade("ADOCAO"), ValorGrade("NOMEJUIZ"));
    QString selo;
    if (p_TipoDocumento != tdTermo && p_TipoDocumento != tdCertidao) {
        if (!AcoesRegistroCivil::ModeloDeImpressaoPronto(TNascimentoCTR::RetornaModeloNascimento(
                p_TipoDocumento, variante, gratuito ? QStringLiteral("_GRAT") : QString(),
                ComSeparadorFinal(TInfoConexao::PastaSistemaLocal()), p_CodLocalidade)))
            return;
        const int movimento = AcoesRegistroCivil::GeraAtoCopia(
            TGrupoAtos::Nascimento, QStringLiteral("NASCIMENTO"), livro, folha, lado, InteiroGrade("ORDEMNASCIMENTO"),
            gratuito ? QStringLiteral("S") : QStringLiteral("N"), tipoValor, ValorGrade("MATRICULA"), nome,
            tbrNASCIMENTO, p_CodNascimento, false);
        if (movimento <= 0)
            return;
        selo = AcoesRegistroCivil::SeloDoAtoDoRegistro(movimento, QStringLiteral("CODNASCIMENTO"), p_CodNascimento);
    }
    restaura.Progresso.reset(MostraProcessando(this, QStringLiteral("Processando")));
    TNascimentoCTR::ImprimeNascimento(p_CodNascimento, p_TipoDocumento, variante, p_CodLocalidade,
                                      tipoValor != tvaNormal, d.gv_EscreventeAssina, d.gv_CargoEscreventeAssina,
                                      d.gv_EscreventeFirma, d.gv_CargoEscreventeFirma, selo);
}

void TFrmRegistroNascimento::Actn2ViaCertidaoCRCExecute()
{
    if (!LinhaAtual()) {
        ExibeMensagem(0, QStringLiteral("Nenhum registro selecionado para gerar Certidão."), MSG_INFORMACAO);
        return;
    }
    const QString nome = ValorGrade("NOME");
    const QString livro = ValorGrade("LIVRONASCIMENTO");
    const QString folha = ValorGrade("FOLHANASCIMENTO");
    const QString lado = ValorGrade("FRENTEVERSO");
    const QString termo = ValorGrade("ORDEMNASCIMENTO");
    if (!TNascimentoCTR::PodeImprimirDocumento(ValorGrade("SITUACAOREGISTRO"), ValorGrade("TIPOREGISTRO"),
                                               QStringLiteral("Certidão")) ||
        !TNascimentoCTR::LiberaImpressaoSupervisor(tdCertidao2Via,
                                                   CDSConsulta().CampoPorNome(QStringLiteral("DATADIGITADO")).ComoDataHora(),
                                                   DataServidor::Valor(), livro, folha, lado, termo, nome))
        return;
    AcoesRegistroCivil::AvisaCertidaoCRC();
    const int codigo = InteiroGrade("CODNASCIMENTO");
    TTipoValorAto tipoValor = tvaNormal;
    // The act's recording is preset: the file never goes out without its seal.
    const int movimento = AcoesRegistroCivil::GeraAtoCopia(
        TGrupoAtos::Nascimento, QStringLiteral("NASCIMENTO"), livro, folha, lado, InteiroGrade("ORDEMNASCIMENTO"),
        QStringLiteral("N"), tipoValor, ValorGrade("MATRICULA"), nome, tbrNASCIMENTO, codigo, true);
    if (movimento > 0)
        TNascimentoCTR::GeraXML_CRC(codigo);
}

void TFrmRegistroNascimento::GerarMatriculaClick()
{
    if (!LinhaAtual()) {
        ExibeMensagem(0, QStringLiteral("Nenhuma registro selecionado para gerar matrícula."), MSG_INFORMACAO);
        return;
    }
    const QString matricula = TNascimentoCTR::CriaMatriculaNascimento(
        CDSConsulta().CampoPorNome(QStringLiteral("DATAREGISTRO")).ComoDataHora(), InteiroGrade("CODLOCALIDADE"),
        InteiroGrade("LIVRONASCIMENTO"), InteiroGrade("FOLHANASCIMENTO"), InteiroGrade("ORDEMNASCIMENTO"),
        InteiroGrade("CODNASCIMENTO"));
    AcoesRegistroCivil::MostraNaGrade(CDSConsulta(), QStringLiteral("MATRICULA"), matricula);
}

void TFrmRegistroNascimento::CopiarMatriculaClick(bool p_ComEspacos)
{
    if (LinhaAtual())
        AcoesRegistroCivil::CopiaMatricula(ValorGrade("MATRICULA"), p_ComEspacos);
}

void TFrmRegistroNascimento::ActnAverbacaoExecute()
{
    if (!LinhaAtual()) {
        ExibeMensagem(0, QStringLiteral("Nenhum registro selecionado para Averbação."), MSG_INFORMACAO);
        return;
    }
    if (!TNascimentoCTR::PodeImprimirDocumento(ValorGrade("SITUACAOREGISTRO"), ValorGrade("TIPOREGISTRO"),
                                               QStringLiteral("Averbação")))
        return;
    AbreAverbacaoRegistro(AverbacaoRegistro::CLASSE_NASCIMENTO,
                          AverbacaoRegistro::LinhasNascimento(
                              InteiroGrade("CODNASCIMENTO"),
                              CDSConsulta().CampoPorNome(QStringLiteral("DATAREGISTRO")).ComoDataHora(),
                              ValorGrade("NOME")));
}

void TFrmRegistroNascimento::ActnSituacaoRegistroExecute()
{
    if (PgCntrlCadastro->currentWidget() != TbShtConsulta) {
        ExibeMensagem(0, QStringLiteral("Opção disponível somente na tela de consulta."), MSG_INFORMACAO);
        return;
    }
    if (!LinhaAtual()) {
        ExibeMensagem(0, QStringLiteral("Nenhuma registro selecionado."), MSG_INFORMACAO);
        return;
    }
    TFrmSituacaoRegNascimento d(this);
    d.gv_CodNascimento = InteiroGrade("CODNASCIMENTO");
    ExibeModal(d);
    AcoesRegistroCivil::MostraSituacaoNaGrade(CDSConsulta(), d);
}

void TFrmRegistroNascimento::ActnGerarCPFExecute()
{
    ExibeMensagem(0, QStringLiteral("Serviço não disponível."), MSG_INFORMACAO);
}

void TFrmRegistroNascimento::Btn_GED_DigitalizarClick()
{
    if (LinhaAtual() && !TNascimentoCTR::PodeImprimirDocumento(ValorGrade("SITUACAOREGISTRO"),
                                                               ValorGrade("TIPOREGISTRO"), QStringLiteral("Operação")))
        return;
    const QString livro = ValorGrade("LIVRONASCIMENTO"), folha = ValorGrade("FOLHANASCIMENTO"),
                  lado = ValorGrade("FRENTEVERSO"), termo = ValorGrade("ORDEMNASCIMENTO");
    AcoesRegistroCivil::DigitalizaRegistroGED(
        GRUPO_GED_NASCIMENTO, InteiroGrade("CODNASCIMENTO"), QStringLiteral("Nome: ") + ValorGrade("NOME"),
        AcoesRegistroCivil::TituloLivroFolhaTermoGED(livro, folha, lado, termo),
        AcoesRegistroCivil::SugestaoArquivoGED(QStringLiteral("L"), livro, folha, lado, termo));
}

void TFrmRegistroNascimento::Btn_GED_VisualizarClick()
{
    AcoesRegistroCivil::VisualizaRegistroGED(
        GRUPO_GED_NASCIMENTO, InteiroGrade("CODNASCIMENTO"), QStringLiteral("Nome: ") + ValorGrade("NOME"),
        AcoesRegistroCivil::TituloRegistroGED(ValorGrade("LIVRONASCIMENTO"), ValorGrade("FOLHANASCIMENTO"),
                                              ValorGrade("ORDEMNASCIMENTO")));
}

void TFrmRegistroNascimento::ActnVerAtosPraticadosExecute()
{
    if (!LinhaAtual()) {
        ExibeMensagem(0, QStringLiteral("Nenhum Registro selecionado para ver Atos praticados."), MSG_INFORMACAO);
        return;
    }
    QString selo;
    int ato = 0;
    TNascimentoCTR::VerAtosPraticados_Nascimento(InteiroGrade("CODNASCIMENTO"), ValorGrade("NOME"), selo, ato);
}

void TFrmRegistroNascimento::ControledeenvioaoSIRCClick() { AcoesRegistroCivil::ControleEnvioSIRC(*this, ValoresSIRC()); }

void TFrmRegistroNascimento::TextoPadraoClick(const QString& p_Botao, const QString& p_NomeCampo)
{
    AcrescentaTextoPadrao(QStringLiteral("N"), p_Botao, p_NomeCampo, *mmObservacao);
}

void TFrmRegistroNascimento::ImportaArquivoUnidadeInterligada()
{
    if (!ValidaDNVInformada()) {
        QZ_ValidadorDoc_DNV->setFocus();
        return;
    }
    gv_CodCopiaRegistro = 0;
    gv_ImportarXML = false;
    QString dnv = Apara(QZ_ValidadorDoc_DNV->Texto());
    if (dnv.isEmpty()) {
        ExibeMensagem(0, QStringLiteral("Informe o número da D.N.V."), MSG_INFORMACAO);
        QZ_ValidadorDoc_DNV->setFocus();
        return;
    }
    const QString pasta = PastaUnidadeInterligada();
    dnv.remove(QLatin1Char('-'));
    QZ_ValidadorDoc_DNV->DefineTexto(dnv);
    QFileDialog dialogo(this, QStringLiteral("Importar registro da Unidade Interligada"), pasta,
                        QStringLiteral("Arquivo XML (*.xml *.XML)"));
    dialogo.setObjectName(QStringLiteral("OpenDialogXML"));
    dialogo.setFileMode(QFileDialog::ExistingFile);
    const QString arquivo = EscolheArquivoXML ? EscolheArquivoXML(dialogo)
                            : ExibeModal(dialogo) == QDialog::Accepted && !dialogo.selectedFiles().isEmpty()
                                ? dialogo.selectedFiles().first()
                                : QString();
    if (arquivo.isEmpty())
        return;
    std::unique_ptr<TNascimentoCTR> novo;
    if (!ImportaNascimentoUnidadeInterligada(arquivo, dnv, novo))
        return;
    gvo_Objeto = std::move(novo);
    BtnImportarXML->setEnabled(false);
    BtnImportarXML->setVisible(false);
    struct TFim {
        bool& importar;
        std::unique_ptr<TfrmProcessando> progresso;
        ~TFim() { importar = false; }
    } fim{gv_ImportarXML, nullptr};
    gv_ImportarXML = true;
    fim.progresso.reset(MostraProcessando(this, QStringLiteral("Carregando dados")));
    Controller_Para_Tela();
}
