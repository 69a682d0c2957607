/*
 * Lets the user choose an act in the dialog and records it with the values the dialog worked with.
 * The choice comes from TSelo_Controller, the act's record says whether it is priced by bands, and
 * IncluiAtoAutomatico does the recording. Only after that succeeds is the seal shown and the
 * protocol's status changed. The result is 1 when the user only looked, -1 on cancelling or a
 * missing calculation base, and otherwise what IncluiAtoAutomatico returned.
 */
#include "acts/memoria/DadosCartorioMemoria.h"
#include "acts/movimento/Atos_movimentoCTR.h"
#include "acts/protocolo/Atend_ProtocoloCTR.h"
#include "acts/selecao/Selo_Controller.h"
#include "acts/selo/FrmMostraSelo.h"
#include "acts/tabela/Atos_TJCTR.h"
#include "core/state/InfoConexao.h"
#include "core/system/Mensagem.h"
#include "core/widgets/JanelaModal.h"

int TAtos_movimentoCTR::Selecionar_E_Gerar_Ato(
    TGrupoAtos p_GrupoAto, TDateTime, const QStringList* p_FaixaValores, const QString& p_Livro, const QString& p_Folha,
    const QString& p_FolhaFinal, int p_Termo, const QString& p_Gratuito, TTipoValorAto& p_TipoValorAto,
    TTipoAtoMov p_TipoAtoMov, const QString& p_SemEfeito, const QString& p_Matricula_RC, int p_QtdAtos,
    QStringList p_ListaDeNomes, Currency p_ValorEmol, TTabelaRelacionamento p_TabelaRelacionamento,
    int p_ChaveRelacionamento, bool p_PreSelecionadoGerarLanc, const QString& p_Permuta, const QString& p_NumProtocolo,
    int p_Num_Averbacao, const QString& p_AtoPadrao)
{
    TSelo_Controller controle;
    TRequerenteAto requerente = raOUTROS;
    QString nomeParte;
    // p_Gratuito only sets the starting kind; p_TipoValorAto is overwritten with the kind chosen.
    // Book and page arrive as text, and toInt turns text that is not a number into 0.
    const int codigo = controle.RetornaCodigoAto(
        p_GrupoAto, p_Gratuito == QLatin1String("S") ? tvaGratuito : tvaNormal, p_TipoValorAto, requerente, nomeParte,
        p_FaixaValores, p_Permuta, p_PreSelecionadoGerarLanc, p_Livro.toInt(), p_Folha.toInt(), p_Termo, p_AtoPadrao);
    if (codigo == 0)
        return 1;
    if (codigo < 0)
        return -1;
    if (codigo == 118)
        ExibeMensagem(0,
                      QStringLiteral("ATENÇÃO!\r\nPara este Ato o sistema irá gerar o movimento para o SIG-EX,\r\nporém "
                                     "você deverá informar os valores no módulo Administração."),
                      MSG_AVISO);
    // Act 101 is recorded under the name typed in the dialog, which replaces the caller's list;
    // the list is a copy, so the caller's own is untouched.
    if (codigo == 101)
        p_ListaDeNomes = {nomeParte};

    TAtos_TJCTR ato;
    if (!TDadosCartorioMemoria::GetInstance()->LocalizaRegistroAtoTJ(ato, codigo))
        Consultar(ato, QString(), QString(), QStringLiteral("ID_ATO, VALOR, POSSUI_FAIXA, UTILIZA_SELO, COR_SELO"),
                  QStringLiteral("CODIGO_ATO = ") + QString::number(codigo));
    // An act priced by bands cannot go on without base values, so a null or empty list ends here,
    // before anything is recorded.
    const bool porFaixa = ato.POSSUI_FAIXA == QLatin1String("S");
    if (porFaixa && (!p_FaixaValores || p_FaixaValores->isEmpty())) {
        ExibeMensagem(0,
                      QStringLiteral("ATENÇÃO!\r\nPara este Ato deve ser informado a Base de Cálculo\r\npara cálculo dos "
                                     "Emolumentos."),
                      MSG_INFORMACAO);
        return -1;
    }
    // The base values and exchange the dialog showed its amount with.
    const QStringList valores = porFaixa && p_TipoValorAto == tvaNormal ? controle.ValoresCalculados
                                                                        : (p_FaixaValores ? *p_FaixaValores : QStringList());
    // For an act priced by bands the dialog's answer replaces the caller's. If S was passed but
    // act 103 was chosen, N is used, since the dialog gives S only for 104.
    const QString permuta = porFaixa ? controle.PermutaCalculada : p_Permuta;
    QString seloObtido;
    const int id = IncluiAtoAutomatico(
        codigo, p_TipoAtoMov, TInfoConexao::DataServidor, &valores, nullptr, permuta, p_Livro, p_Folha, p_FolhaFinal,
        &p_ListaDeNomes, p_TipoValorAto, requerente, p_SemEfeito, 0, p_QtdAtos, p_ValorEmol, p_NumProtocolo, QString(),
        QString(), p_Matricula_RC, Currency(), p_TabelaRelacionamento, p_ChaveRelacionamento, controle.NumProtocolo,
        false, QString(), p_Num_Averbacao, QStringLiteral("N"), false, &seloObtido);
    // A result below 1 goes back unchanged, and the protocol keeps its status.
    if (id < 1) {
        ExibeMensagem(0, QStringLiteral("Erro na geração do Selo."), MSG_ERRO);
        return id;
    }
    // The hyphens are taken out for display, so AB-12 would show as AB12. Without a seal the user
    // gets a plain success message.
    if (!seloObtido.trimmed().isEmpty()) {
        TFrmMostraSelo selo;
        selo.MostraSeloGerado(seloObtido.trimmed().remove(QLatin1Char('-')));
        ExibeModal(selo);
    } else {
        ExibeMensagem(0, QStringLiteral("Ato gerado com sucesso."), MSG_INFORMACAO);
    }
    // 0 means that no protocol was given. The change waits until here so that a failed recording
    // does not touch it.
    if (controle.NumProtocolo > 0)
        TAtend_ProtocoloCTR::MudaStatusProtocolo(controle.NumProtocolo, QStringLiteral("E"));
    return id;
}
