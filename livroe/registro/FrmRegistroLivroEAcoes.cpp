// The Livro E register form's actions on an entry of its search grid: the
// term and the certificates, the second copies' act, the annotations, the
// registry number, the acts performed and the SIRC stamp.
#include "acts/certidao/FrmSelExtraiCertidao.h"
#include "acts/movimento/Atos_movimentoCTR.h"
#include "core/base/Texto.h"
#include "core/system/Mensagem.h"
#include "core/widgets/JanelaModal.h"
#include "core/widgets/Processando.h"
#include "entries/averbacao/AbreAverbacao.h"
#include "entries/situacao/FrmSituacaoRegistro.h"
#include "livroe/registro/FrmRegistroLivroE.h"
#include "shell/controls/QZ_CheckBox.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>

namespace {

// Any kind other than the three named takes the plain certificate's title, so a new kind needs its
// own case here to be told apart in the dialog.
QString TituloDocumento(TTipoDocumentoLivroE p_Tipo)
{
    switch (p_Tipo) {
    case TTipoDocumentoLivroE::tdTermo:
        return QStringLiteral("Termo Livro E");
    case TTipoDocumentoLivroE::tdCertidao2Via:
        return QStringLiteral("2ª Via Certidão Livro E");
    case TTipoDocumentoLivroE::tdCertidaoReduzida:
        return QStringLiteral("2ª Via Certidão LIvro E - Reduzida");
    default:
        return QStringLiteral("Certidão Livro E");
    }
}

}  // namespace

void TFrmRegistroLivroE::ImprimeDocumentoLivroE(TTipoDocumentoLivroE p_TipoDocumento)
{
    if (!LinhaAtual()) {
        ExibeMensagem(0, QStringLiteral("Nenhuma registro selecionado para impressão."), MSG_INFORMACAO);
        return;
    }
    const int codigo = CodigoGrade();
    const bool termo = p_TipoDocumento == TTipoDocumentoLivroE::tdTermo;
    const bool segundaVia = p_TipoDocumento == TTipoDocumentoLivroE::tdCertidao2Via ||
                            p_TipoDocumento == TTipoDocumentoLivroE::tdCertidaoReduzida;
    // Kept alive until the method returns: the dialog d is only a reference obtained from it, and
    // the progress window shown before printing is handed to it as well.
    TRestauraImpressao restaura(PnlBotoesConsulta);
    TFrmSelExtraiCertidao& d = restaura.AbreDialogo(this, ValorGrade("GRATUIDADE"), true);
    const QString titulo = TituloDocumento(p_TipoDocumento);
    d.setWindowTitle(titulo);
    d.LblTitulo->setText(titulo);
    // The choice of a new term is offered only for a term whose file already exists for this
    // entry; otherwise its controls are not shown from here.
    if (termo && QFileInfo(TLivroECTR::ArquivoTermo(codigo)).isFile()) {
        // The saved term may be replaced by a new one from the model.
        d.resize(d.width(), 325);
        d.GrpBxOpcoes->show();
        d.QZ_CheckBox_NovoTermo->show();
    }
    // With no participant picked in the grid, row 0 stands in, so the name shown is the first
    // participant's.
    const int participante = cxGrdParticipantesConsulta->currentIndex().isValid()
                                 ? cxGrdParticipantesConsulta->currentIndex().row()
                                 : 0;
    // Column 0 is NOME in the participants' query. A closed or empty dataset falls back to the
    // name on the search row.
    const QString nome = CDSParticipantesConsulta.Ativo() && !CDSParticipantesConsulta.Vazio()
                             ? Apara(CDSParticipantesConsulta.ValorEm(participante, 0).toString())
                             : ValorGrade("NOME");
    d.LblMensagem->setText(QStringLiteral("Impressão de ") + titulo + QStringLiteral(" de:\r\n") + nome);
    ExibeModal(d);
    if (!d.gv_Liberado)
        return;
    // The dialog is already closed here, so a plain visibility test would fail; isVisibleTo tells
    // whether the box would show with the dialog, that is, whether it was offered above.
    const bool novoTermo = termo && d.QZ_CheckBox_NovoTermo->isVisibleTo(&d) && d.QZ_CheckBox_NovoTermo->isChecked();
    if (novoTermo &&
        ExibeMensagem(0,
                      QStringLiteral("ATENÇÃO!\r\nO arquivo deste Livro E já foi gerado anteriormente.\r\nAo escolher "
                                     "para gerar novo Termo o sistema irá excluir o\r\narquivo anterior e gerar um "
                                     "novo arquivo a partir do modelo.\r\n\r\nDeseja continuar?"),
                      MSG_PERGUNTA | MSG_SIM_NAO) != RESP_SIM)
        return;
    const QString gratuito = d.QZ_CheckBox_Gratuito->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    // A ticked free box gives "S" and tvaGratuito, which reaches the print call as true in the
    // comparison with tvaNormal.
    TTipoValorAto tipoValor = gratuito == QLatin1String("S") ? tvaGratuito : tvaNormal;
    QString selo;
    // The term and the first certificate carry the registration's seal; a
    // second copy records its own act first.
    TAtos_movimentoCTR::UltimoSeloObtido.clear();
    if (segundaVia) {
        // Without a recorded act nothing is printed. With one, its seal is looked up by the act
        // and this entry's CODLIVROE; for the term and the first certificate selo stays empty.
        const int movimento = AtoCopia(gratuito, tipoValor, false);
        if (movimento <= 0)
            return;
        selo = AcoesRegistroCivil::SeloDoAtoDoRegistro(movimento, QStringLiteral("CODLIVROE"), codigo);
    }
    restaura.Progresso.reset(MostraProcessando(this, QStringLiteral("Processando")));
    // Certificates pass true for the new-file argument in every case. A term passes true only when
    // the clerk ticked the box and confirmed, so a term with a saved file and an unticked box
    // passes false.
    TLivroECTR::ImprimeLivroE(codigo, p_TipoDocumento, tipoValor != tvaNormal, InteiroGrade("CODMODELOLIVROE"),
                              termo ? novoTermo : true, InteiroGrade("CODCLIENTE"), d.gv_EscreventeAssina,
                              d.gv_CargoEscreventeAssina, d.gv_EscreventeFirma, d.gv_CargoEscreventeFirma, selo);
}

bool TFrmRegistroLivroE::PodeOperarLinha(const QString&) { return true; }

// Goes together with the empty GeraArquivoCRC below: the answer is the same for every row.
bool TFrmRegistroLivroE::LiberaCopiaCRC() { return false; }

void TFrmRegistroLivroE::GeraArquivoCRC(int) {}

std::unique_ptr<TFrmSituacaoRegistro> TFrmRegistroLivroE::NovaSituacao(int) { return nullptr; }

// Only CODLIVROE and MATRICULA are requested, so the object returned here must not be used as a
// fully loaded entry.
std::unique_ptr<TModel> TFrmRegistroLivroE::CarregaMatricula(int p_Chave) const
{
    return TLivroECTR::CarregaObjeto(QString::number(p_Chave), QString(), QStringLiteral("CODLIVROE, MATRICULA"));
}

// selo and ato only satisfy the call; whatever they hold afterwards is dropped.
void TFrmRegistroLivroE::VerAtosPraticados(int p_Chave, const QString& p_Nome)
{
    QString selo;
    int ato = 0;
    TLivroECTR::VerAtosPraticados_lIVROe(p_Chave, p_Nome, selo, ato);
}

// The annotation follows the form's own right to its action.
bool TFrmRegistroLivroE::AverbacaoPermitida() { return true; }

// Must stay equal to LocalidadeDoObjeto and to the 1 given in RegistroDoObjeto, so that the row
// and the entry being saved name the same locality.
int TFrmRegistroLivroE::LocalidadeDaLinha() { return 1; }

// The result has at least one item: when the participants' dataset is closed or empty, the name on
// the search row is returned alone.
QStringList TFrmRegistroLivroE::PartesDaLinha()
{
    QStringList nomes;
    TDataSetMemoria& ds = CDSParticipantesConsulta;
    if (ds.Ativo())
        for (int i = 0; i < ds.QuantidadeRegistros(); ++i)
            nomes << Apara(ds.ValorEm(i, 0).toString());
    return nomes.isEmpty() ? QStringList{ValorGrade("NOME")} : nomes;
}

// Everything passed comes from the selected search row; the entry itself is not loaded for it.
void TFrmRegistroLivroE::AbreAverbacaoDaLinha()
{
    AbreAverbacaoRegistro(AverbacaoRegistro::CLASSE_LIVROE,
                          AverbacaoRegistro::LinhasLivroE(CodigoGrade(), DataGrade("DATAREGISTRO"), ValorGrade("NOME"),
                                                          ValorGrade("TIPOREGISTRO")));
}

// Only a row whose TIPOREGISTRO reads exactly "LIVRO E" gets the refusal text; the other kinds get
// an empty string.
QString TFrmRegistroLivroE::RecusaSIRCDaLinha()
{
    return ValorGrade("TIPOREGISTRO") == QLatin1String("LIVRO E")
               ? QStringLiteral("Tipo de Registro não é enviado ao SIRC.")
               : QString();
}
