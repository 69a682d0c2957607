/*
 * Joins the layers of the program at start: it registers the form classes, fills the hooks and
 * tells which hooks are still empty. InstalaLigacoesPrograma runs from main, after the
 * single-instance test and before TProgramaCartorio::Inicia makes the main window. Unless that
 * window refuses to start, Inicia sets the last two hooks of the table itself and ends with
 * VerificaLigacoesPrograma. That check gets the empty hooks from LigacoesNaoInstaladas, which
 * walks the table, and a single name in the answer stops the start.
 */
#include "programa/LigacoesPrograma.h"

#include "acts/atendimento/FrmAtendimento.h"
#include "acts/certidao/FrmSelExtraiCertidao.h"
#include "acts/praticados/FrmConsultaAtosPraticados.h"
#include "acts/selo/FrmMostraSelo.h"
#include "birth/nascimento/FrmRegistroNascimento.h"
#include "death/listas/FrmManutencaoListas.h"
#include "death/registro/FrmRegistroObito.h"
#include "livroe/registro/FrmRegistroLivroE.h"
#include "acts/caixa/InfoCaixa.h"
#include "acts/memoria/DadosCartorioMemoria.h"
#include "acts/protocolo/FrmProtocoloCertidao.h"
#include "birth/paternidade/FrmPaternidade.h"
#include "entries/sirc/FrmSIRC_DataEnvio.h"
#include "birth/nascimento/FrmSituacaoRegNascimento.h"
#include "core/state/Cartorio.h"
#include "core/state/EnvioSuporte.h"
#include "core/system/Mensagem.h"
#include "core/widgets/JanelasPadrao.h"
#include "core/widgets/RegistroFormularios.h"
#include "documents/configuracoes/FrmConfigSistema.h"
#include "documents/feriados/FrmFeriados.h"
#include "documents/ged/FrmGED_Visualizacao.h"
#include "documents/oficios/FrmOficio_Env.h"
#include "documents/oficios/FrmOficio_Modelos.h"
#include "documents/oficios/FrmOficio_Rec.h"
#include "documents/oficios/FrmOficio_Rem_Dest.h"
#include "documents/redacao/Extenso.h"
#include "documents/redacao/NomesFrases.h"
#include "documents/relatorios/RegistroRelatorios.h"
#include "exports/comunicacao/FrmExportaCRCComunicacao.h"
#include "exports/crc/FrmExportaCRCRegistro.h"
#include "sirc/exporta/FrmExportaSIRCRegistro.h"
#include "sirc/exporta/FrmProcessandoTarefas.h"
#include "exports/ibge/FrmExportaIBGE.h"
#include "exports/infodip/FrmExportaTRE_INFODIP.h"
#include "programa/CarregadorEmpresa.h"
#include "programa/VisorModeloWord.h"
#include "death/situacao/FrmSituacaoRegObito.h"
#include "marriage/agenda/FrmAgendaCasamentos.h"
#include "marriage/agenda/FrmRelAgendaCasamentos.h"
#include "marriage/processo/FrmProcessoCasamento.h"
#include "marriage/situacao/FrmSituacaoRegCasamento.h"
#include "livroe/acervo/FrmDigitarAcervoCasamento.h"
#include "livroe/acervo/FrmDigitarAcervoLivroE.h"
#include "livroe/acervo/FrmDigitarAcervoNascimento.h"
#include "livroe/acervo/FrmDigitarAcervoObito.h"
#include "livroe/averbacoes/FormulariosAverbacao.h"
#include "livroe/feitos/FormulariosFeitos.h"
#include "livroe/modelos/FrmModeloLivroE.h"
#include "registers/FormulariosRegistros.h"
#include "registers/atualizacao/FrmAtualizaModulo.h"
#include "registers/clientes/FrmClientes.h"
#include "registers/configuracoes/FrmConfigPessoal.h"
#include "registers/fotos/FrmFoto.h"
#include "registers/modelos/FrmModelosDocumentosProcesso.h"
#include "registers/modelos/VisorModelo.h"
#include "registers/pessoas/RedacaoQualificacao.h"
#include "registers/modulos/FrmConfigModulos.h"
#include "registers/pessoas/RedacaoQualificacao.h"
#include "registers/receita/FrmConsultaReceita.h"
#include "registers/versao/FrmQUORVANTE.h"
#include "shell/cadastro/FrmCadastro.h"
#include "shell/cadastro/GanchosCadastro.h"
#include "shell/calculadora/FrmCalc.h"
#include "shell/forms/FrmConsulta.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/principal/GanchosPrincipal.h"
#include "shell/empresa/InfoEmpresa.h"
#include "shell/relatorios/FrmFRPreview.h"
#include "shell/relatorios/FrmPreviewConsultaReceita.h"
#include "users/audit/AuditoriaCadastro.h"
#include "users/host/FrmUserControl.h"
#include "users/liberacao/FrmNivelSeguranca.h"
#include "users/liberacao/LiberatransacaoCTR.h"
#include "users/messages/MsgsForm.h"
#include "users/permissoes/VisoresControleUC.h"
#include "users/rights/FonteDireitosUC.h"
#include "users/usuarios/FrmUC_PerfilUsuario.h"
#include "users/usuarios/FrmUC_Usuarios.h"

#include <QLabel>
#include <QLineEdit>

#include <stdexcept>

// Runs before the main window is made, so that the classes and hooks are in place for whatever the
// window opens or calls. A hook added here also needs a row in TabelaLigacoesPrograma; without one
// the check at start cannot report it missing.
void InstalaLigacoesPrograma()
{
    InstalaJanelasPadrao();
    TFrmCadastro::Registra();
    TFrmConsulta::Registra();
    TfrmFRPreview::Registra();
    TfrmCalc::Registra();
    // Every register form's save writes its audit row through this; its
    // rights and its two viewers come from the user control.
    InstalaAuditoriaCadastro();
    // Static because only the address is handed over: the object must still exist after this
    // function returns, for as long as the rights are asked for. A plain local would leave the
    // hook pointing at a destroyed object.
    static TFonteDireitosUC fonteDireitos;
    DefineFonteDireitos(&fonteDireitos);
    // Static for the same reason as the rights source above.
    static TVisoresControleUC visores;
    DefineVisoresControle(&visores);
    TFrmConfigSistema::Registra();
    TFrmFeriados::Registra();
    TFrmOficio_Env::Registra();
    TFrmOficio_Modelos::Registra();
    TFrmOficio_Rec::Registra();
    TFrmRegistroNascimento::Registra();
    TFrmDigitarAcervoNascimento::Registra();
    TfrmDigitarAcervoLivroE::Registra();
    // The death form and the editors of its local lists.
    TFrmRegistroObito::Registra();
    TFrmRegistroLivroE::Registra();
    TFrmManutencaoMedicosCRM::Registra();
    TFrmManutencaoLocalObito::Registra();
    TFrmManutencaoDeclarante::Registra();
    TFrmOficio_Rem_Dest::Registra();
    TFrmPaternidade::Registra();
    TFrmNivelSeguranca::Registra();
    TFrmUC_Usuarios::Registra();
    TFrmUC_PerfilUsuario::Registra();
    RegistraFormulariosGED();
    RegistraFormulariosRelatorios();
    RegistraFormulariosRegistros();
    // The photo window and the tax-office queries of the person register, and their receipts.
    TFrmFoto::Registra();
    RegistraConsultasReceita();
    RegistraComprovantesReceita();
    // The qualification paragraphs of persons word their months and names
    // with the document routines.
    DefineRedacaoQualificacao({RetornaNomeMes, FormataNomeProprio, MontaNumeroOrgaoUF});
    TFrmModelosDocumentosProcesso::Registra();
    TFrmProcessoCasamento::Registra();
    // The keying-in of old death and marriage entries.
    TFrmDigitarAcervoObito::Registra();
    TFrmDigitarAcervoCasamento::Registra();
    // The ceremony agenda of the process form and its report of the ribbon.
    TFrmAgendaCasamentos::Registra();
    TfrmRel_AgendaCasamentos::Registra();
    // The Livro de Feitos: cases, natures, situations and progress entries.
    RegistraFormulariosFeitos();
    // The Livro E models and registration types with their listings.
    RegistraFormulariosModelosLivroE();
    // The annotation forms the record forms' "Averbação" opens by name.
    RegistraFormulariosAverbacao();
    TFrmConfigModulos::Registra();
    TfrmConfigPessoal::Registra();
    TFrmAtualizaModulo::Registra();
    // Lets the registers open a template in Word without depending on the Word classes. The
    // function answers false when the document could not be opened.
    DefineVisorModelo(&AbreModeloNoWord);
    // The version box: created by name only.
    TFrmQUORVANTE::Registra();
    TFrmProtocoloCertidao::Registra();
    TFrmAtendimento::Registra();
    // The seal window of the ribbon's "Gerar QRCode" and the acts-performed query.
    TFrmMostraSelo::Registra();
    TFrmConsultaAtosPraticados::Registra();
    // The windows the record forms open on an entry: the signer of a
    // document, the situation of each kind and the SIRC stamp.
    TFrmSelExtraiCertidao::Registra();
    TFrmExportaIBGE::Registra();
    TFrmExportaCRCComunicacao::Registra();
    TFrmExportaTRE_INFODIP::Registra();
    TFrmExportaCRCRegistro::Registra();
    TFrmExportaSIRCRegistro::Registra();
    TFrmProcessandoTarefas::Registra();
    // This form and the next three are registered here under a name written by hand. The string
    // must be exactly the one the opening code asks for; the compiler does not compare it with the
    // class.
    RegistraClasseFormulario<TFrmSituacaoRegNascimento>(QStringLiteral("TFrmSituacaoRegNascimento"));
    RegistraClasseFormulario<TFrmSituacaoRegObito>(QStringLiteral("TFrmSituacaoRegObito"));
    RegistraClasseFormulario<TFrmSituacaoRegCasamento>(QStringLiteral("TFrmSituacaoRegCasamento"));
    RegistraClasseFormulario<TFrmSIRC_DataEnvio>(QStringLiteral("TFrmSIRC_DataEnvio"));
    // The user-to-user messages window the notifications open, on the
    // program's message component.
    RegistraClasseFormulario(QStringLiteral("TMsgsForm"), [] {
        // Tested when the window is asked for, not now: the user-control form does not exist yet
        // at this point. Inicia makes it later and the destructor of TProgramaCartorio clears it
        // again. Outside that span the request fails with the exception for a class not found,
        // instead of using a null pointer.
        if (!FrmUserControl())
            throw EClasseNaoEncontrada(QStringLiteral("TMsgsForm"));
        // The new window gets no parent here and is returned as a bare pointer, so whoever asked
        // for it must see to its deletion. The message component is passed by reference and
        // belongs to the user-control form, so the window must not be used after that form is
        // gone.
        return static_cast<QWidget*>(new TMsgsForm(*FrmUserControl()->UCApplicationMessageDUXOR()));
    });
    TInfoEmpresa::DefineCarregador(&CarregaRegistroEmpresa);
    DefineDadosEmpresaSuporte(&DadosEmpresaSuporte);
    // The services are collected in this local and handed over together by DefineServicosPrincipal
    // at the end, so a new one must be assigned before that call. The lambdas capture nothing,
    // which leaves them valid after this function returns.
    TServicosPrincipal servicos;
    // Called for its effect on the shared cash-desk object; the instance returned is dropped.
    servicos.CriaInfoCaixa = [](const QString& p_LogAtivo) { TInfoCaixa::GetInstance(p_LogAtivo); };
    servicos.CaixaAbertoDataAtual = [] { return TInfoCaixa::GetInstance()->CaixaAbertoDataAtual(); };
    servicos.TemSenhaEmEsperaParaAlerta = &TInfoCaixa::TemSenhaEmEsperaParaAlerta;
    // Reads the shared field at each call: true while SenhaEmAtendimento holds some text, false
    // once it is empty.
    servicos.AtendendoSenha = [] { return !TCartorio::SenhaEmAtendimento.isEmpty(); };
    // Also called for its effect alone: it asks for the shared office data and drops the result.
    servicos.CarregaDadosCartorioMemoria = [] { TDadosCartorioMemoria::GetInstance(); };
    // The person register shows cities and nationalities from the office-data cache.
    TFrmClientes::DefineMostraDadosCache([](TTabelaCacheCliente p_Tabela, const QString& p_Codigo, TPnlPesquisa& p_Painel) {
        TRetornoPesquisaMemoria r;
        // Only Cidade is tested: it selects tmtCidade, and every other value of p_Tabela selects
        // tmtNacionalidade. A further kind of table would need its own case here.
        const bool achou = TDadosCartorioMemoria::GetInstance()->MostraDados_TabMemory(
            p_Tabela == TTabelaCacheCliente::Cidade ? tmtCidade : tmtNacionalidade, p_Codigo, r);
        // When the code is not in the cache the panel keeps the texts it had; the caller learns of
        // it only from the false answer and must clear them itself if needed.
        if (achou) {
            p_Painel.PesquisaComboEdit->setText(r.PesquisaComboEdit);
            p_Painel.PesquisaStaticText->setText(r.PesquisaStaticText);
        }
        return achou;
    });
    // Level 0: the release window in its query mode.
    servicos.AbreLiberacaoTransacao = [] {
        TLiberatransacaoCTR::AutorizaTransacao(0, {TLiberatransacaoCTR::LinhaNivel(0)});
    };
    DefineServicosPrincipal(servicos);
}

// Pairs the name of each hook with a test for it. The tests run whenever they are called, so the
// same table gives new answers as the start goes on: ControleUsuarioPrincipal and FrmUserControl,
// for example, are set only during Inicia, and a check made before that lists them as missing.
const std::vector<TLigacaoPrograma>& TabelaLigacoesPrograma()
{
    // Built at the first call and kept, which makes the returned reference valid afterwards. The
    // rows on ServicosPrincipal only ask whether a callable is assigned; none of the services is
    // run by the test.
    static const std::vector<TLigacaoPrograma> tabela = {
        {QStringLiteral("ApresentadorMensagem"), [] { return ApresentadorMensagem() != nullptr; }},
        {QStringLiteral("FonteDireitos"), [] { return FonteDireitos() != nullptr; }},
        {QStringLiteral("VisoresControle"), [] { return VisoresControle() != nullptr; }},
        {QStringLiteral("AuditoriaCadastro"), [] { return AuditoriaCadastro() != nullptr; }},
        {QStringLiteral("CarregadorEmpresa"), [] { return TInfoEmpresa::CarregadorDefinido(); }},
        {QStringLiteral("DadosEmpresaSuporte"), [] { return DadosEmpresaSuporteInstalados(); }},
        {QStringLiteral("RedacaoQualificacao"),
         [] {
             // This hook has no null to compare: a std::logic_error from the call is taken to mean
             // that it is not set. Other exceptions are not caught here and would leave the check.
             try {
                 RedacaoQualificacao();
                 return true;
             } catch (const std::logic_error&) {
                 return false;
             }
         }},
        {QStringLiteral("VisorModelo"), [] { return VisorModeloInstalado(); }},
        {QStringLiteral("MostraDadosCache"), [] { return TFrmClientes::MostraDadosCacheInstalado(); }},
        {QStringLiteral("ServicosPrincipal.CriaInfoCaixa"), [] { return bool(ServicosPrincipal().CriaInfoCaixa); }},
        {QStringLiteral("ServicosPrincipal.CaixaAbertoDataAtual"),
         [] { return bool(ServicosPrincipal().CaixaAbertoDataAtual); }},
        {QStringLiteral("ServicosPrincipal.CarregaDadosCartorioMemoria"),
         [] { return bool(ServicosPrincipal().CarregaDadosCartorioMemoria); }},
        {QStringLiteral("ServicosPrincipal.AbreLiberacaoTransacao"),
         [] { return bool(ServicosPrincipal().AbreLiberacaoTransacao); }},
        {QStringLiteral("ServicosPrincipal.TemSenhaEmEsperaParaAlerta"),
         [] { return bool(ServicosPrincipal().TemSenhaEmEsperaParaAlerta); }},
        {QStringLiteral("ServicosPrincipal.AtendendoSenha"), [] { return bool(ServicosPrincipal().AtendendoSenha); }},
        {QStringLiteral("ControleUsuarioPrincipal"), [] { return ControleUsuarioPrincipal() != nullptr; }},
        {QStringLiteral("FrmUserControl"), [] { return FrmUserControl() != nullptr; }},
    };
    return tabela;
}

// Runs every test, without stopping at the first failure, so that one message can name all the
// gaps. With only VisorModelo and FrmUserControl unset, the answer is those two names in that
// order; an empty list means the program may start.
QStringList LigacoesNaoInstaladas()
{
    QStringList faltam;
    for (const TLigacaoPrograma& l : TabelaLigacoesPrograma())
        if (!l.instalada())
            faltam << l.nome;
    return faltam;
}
