// The death register form's actions on an entry of its search grid: printing
// through the dispatcher, the CRC copy, the registry number, annotations, the
// situation, document management, the acts performed and the SIRC stamp.
#include "acts/certidao/FrmSelExtraiCertidao.h"
#include "acts/movimento/Atos_movimentoCTR.h"
#include "entries/averbacao/AbreAverbacao.h"
#include "entries/comum/RegrasRegistroCivil.h"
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


}  // namespace

// Kinds without a case in the switch, such as the burial guide and the communication, come back as
// requested, so the caller can still compare the result with them. For example, tdCertidao2Via
// becomes tdCertidao2ViaNatimorto for a stillbirth and stays tdCertidao2Via for a death.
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

// Expects the kind already converted by TipoImpresso. The plain certificate, its second copy, the
// full-content certificate and the communication reach the default and give an empty title, so the
// signer dialog then shows a blank caption and heading.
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
    // The inherited actions must exist before the menu below takes them, so the base's set is
    // created first and the two actions that belong to deaths follow.
    CriaAcoesRegistro("ControledeenvioaoSIRC1");
    ActnGuiaSepultamento = NovaAcao("ActnGuiaSepultamento", QStringLiteral("Guia de Sepultamento"));
    ActnComunicacao = NovaAcao("ActnComunicacao", QStringLiteral("Comunicação de Óbito"));

    // The control menu, after the base's items, in groups.
    QMenu* m = PopupMenuControle;
    m->addSeparator();
    m->addAction(ActnNumeracaoManual);
    m->addAction(ActnSituacaoRegistro);
    m->addSeparator();
    // The order of this list is the order of the items in the menu.
    for (QAction* a : {ActnGerarMatricula, ActnGerarTermo, ActnGerarCertidao, Actn2ViaCertidao, Actn2ViaCertidaoCRC,
                       ActnCertidaoInteiroTeor, ActnGuiaSepultamento})
        m->addAction(a);
    m->addSeparator();
    m->addAction(ActnAverbacao);
    m->addSeparator();
    m->addAction(ActnComunicacao);
    m->addSeparator();
    m->addAction(ActnControleSIRC);
    m->addSeparator();
    m->addAction(ActnVerAtosPraticados);

    // The buttons below the search grid.
    MontaBotoesRegistro({Actn2ViaCertidao, Actn2ViaCertidaoCRC});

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
    // The table is local and gone once this method returns, so each handler captures its values by
    // copy. The entry's key is read from the grid when the action fires, which makes the print
    // follow the row selected at that moment.
    for (const auto& i : impressoes)
        Liga(this, i.acao, [this, tipo = i.tipo, gratuito = i.gratuito, escolhe = i.escolhe] {
            ImprimeDocumentoObito(InteiroGrade("CODOBITO"), tipo, escolhe,
                                  gratuito ? QStringLiteral("S") : QStringLiteral("N"));
        });
}

// Depends on the current page of PgCntrlCadastro, so it has to run after a page change, as
// ExibePagina does. The registry actions follow the search page, while manual numbering follows
// the data page.
void TFrmRegistroObito::EstadoAcoesPagina()
{
    EstadoAcoesRegistro(PgCntrlCadastro->currentWidget() == TbShtConsulta);
    AcoesRegistroCivil::HabilitaAcoesPagina(m_DireitosAcoes, Criado(), {ActnNumeracaoManual},
                                            PgCntrlCadastro->currentWidget() == TbShtDados);
}

// Answers with the value FormCreate read; a later change of the main window's action does not
// reach a form already open.
bool TFrmRegistroObito::AverbacaoPermitida() { return m_AverbacaoPermitida; }

QString TFrmRegistroObito::OperacaoAverbacao() const { return QStringLiteral("Operação"); }

QString TFrmRegistroObito::SemLinhaAverbacao() const { return QStringLiteral("Nenhum nome selecionado para Averbação."); }

// Takes the kind from the grid row. EspecieDaTela reads the box on the data page and
// RegistroDoObjeto the loaded entry, so the three can differ while an entry is being edited.
const TEspecieRegistro& TFrmRegistroObito::EspecieDaLinha() { return TObitoCTR::Especie(ValorGrade("NATIMORTO")); }

// The operation's name is ignored: a row can be operated on when it would be allowed to print a
// second copy.
bool TFrmRegistroObito::PodeOperarLinha(const QString&) { return PodeImprimirLinha(TObitoCTR::tdCertidao2Via); }

// Compares the exact text, so an empty value or any other letter counts as a death.
bool TFrmRegistroObito::NatimortoGrade() { return ValorGrade("NATIMORTO") == QLatin1String("S"); }

// Works from the grid row alone, without loading the entry. The query therefore has to bring the
// situation, type, numbering and name columns read here.
bool TFrmRegistroObito::PodeImprimirLinha(TTipo p_TipoDocumento)
{
    // A missing or null typing date is passed as a default TDateTime, so the rule still gets a
    // value in that position.
    TCampoMemoria* digitado = CDSConsulta().ProcuraCampo(QStringLiteral("DATADIGITADO"));
    return TObitoCTR::PodeImprimirDocumento(
        p_TipoDocumento, ValorGrade("SITUACAOREGISTRO"), ValorGrade("TIPOREGISTRO"),
        digitado && !digitado->Nulo() ? digitado->ComoDataHora() : TDateTime(), DataServidor::Valor(),
        ValorGrade("LIVROOBITO"), ValorGrade("FOLHAOBITO"), ValorGrade("FRENTEVERSO"), ValorGrade("ORDEMOBITO"),
        ValorGrade("NOME"), QStringLiteral("Operação"));
}

// The key comes from the caller, but the name, the release and the stillbirth mark come from the
// selected row, so both must refer to the same entry. Every refusal on the way returns before
// anything is printed.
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

    // Declared before the dialog opens so that its cleanup runs on each return below, including a
    // cancelled dialog or a copy left without an act.
    TRestauraImpressao restaura(PnlBotoesConsulta);
    TFrmSelExtraiCertidao& d = restaura.AbreDialogo(this, p_GratuitoPadrao, p_PermiteGratuito);
    // From here two kinds are in use: the converted one chooses the title, the template and the
    // print, while the requested one still tells whether this is a copy.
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
        // Testing the requested kind lets one condition cover deaths and stillbirths, since both
        // copies of a stillbirth have other values after the conversion. The template is checked
        // before the act dialog, so an unready template stops the print before an act is asked
        // for.
        if (p_TipoDocumento == TObitoCTR::tdCertidao2Via || p_TipoDocumento == TObitoCTR::tdCertidaoInteiroTeor) {
            if (!AcoesRegistroCivil::ModeloDeImpressaoPronto(TObitoCTR::RetornaModeloObito(
                    tipo, ComSeparadorFinal(TInfoConexao::PastaSistemaLocal()),
                    gratuito == QLatin1String("S") ? QStringLiteral("_GRAT") : QString())))
                return;
            // Zero or a negative number means there is no act to print under, and the copy is
            // dropped.
            const int movimento = AtoCopia(gratuito, tipoValor, false);
            if (movimento <= 0)
                return;
            selo = AcoesRegistroCivil::SeloDoAtoDoRegistro(movimento, QStringLiteral("CODOBITO"), p_CodObito);
        }
    }
    // A term, a first certificate, the guide and the communication carry the
    // entry's own registration seal, which the print routine reads itself.
    restaura.Progresso.reset(MostraProcessando(this, QStringLiteral("Processando")));
    // The third argument is the free mark, derived from the act's value type. A first certificate
    // keeps tvaGratuito and passes true; the burial guide keeps tvaNormal and passes false. The
    // seal text is empty for everything but the two copies.
    TObitoCTR::ImprimeObito(p_CodObito, tipo, tipoValor != tvaNormal, d.gv_EscreventeAssina,
                            d.gv_CargoEscreventeAssina, d.gv_EscreventeFirma, d.gv_CargoEscreventeFirma, selo);
}

bool TFrmRegistroObito::LiberaCopiaCRC() { return PodeImprimirLinha(TObitoCTR::tdCertidao2Via); }

void TFrmRegistroObito::GeraArquivoCRC(int p_Chave) { TObitoCTR::GeraXMLObito_CRC(p_Chave); }

// Just two columns are requested, so callers should rely on the key and the registry number alone
// and not treat the result as a complete entry.
std::unique_ptr<TModel> TFrmRegistroObito::CarregaMatricula(int p_Chave) const
{
    return TObitoCTR::CarregaObjeto(QString::number(p_Chave), QString(), QStringLiteral("CODOBITO, MATRICULA"));
}

// The caller receives ownership, with the dialog already bound to the entry's key.
std::unique_ptr<TFrmSituacaoRegistro> TFrmRegistroObito::NovaSituacao(int p_Chave)
{
    auto d = std::make_unique<TFrmSituacaoRegObito>(this);
    d->gv_CodObito = p_Chave;
    return d;
}

// The seal and act number are required by the call and are not used afterwards.
void TFrmRegistroObito::VerAtosPraticados(int p_Chave, const QString& p_Nome)
{
    QString selo;
    int ato = 0;
    TObitoCTR::VerAtosPraticados_Obito(p_Chave, p_Nome, selo, ato);
}
