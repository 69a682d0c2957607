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

// Prints and imports birth entries from the register form. The term, certificate and copy actions
// all reach ImprimeDocumentoNascimento through ImprimeDaGrade with the grid's current row; it
// checks the entry, opens a dialogue, asks for the release and, for copies, records an act and
// gets its seal before printing. The import takes another road: it builds a controller object from
// an XML file, hands it to gvo_Objeto and lets Controller_Para_Tela show it, with gv_ImportarXML
// raised so that the object isn't replaced on the way. MontaAcoes has to run first, as it creates
// and links what the user clicks.
TSubTipoDocumentoNascimento TFrmRegistroNascimento::VarianteDocumento(const QString& p_Indigena,
                                                                      const QString& p_LocalNascimento,
                                                                      const QString& p_Adocao,
                                                                      const QString& p_NomeJuiz)
{
    // The first match wins, so the order of the tests is a priority: an entry with p_Indigena "S"
    // and p_LocalNascimento "3" gives stdIndigena, and one with adoption "S" and a judge's name
    // gives stdAdocao.
    if (p_Indigena == QLatin1String("S"))
        return stdIndigena;
    if (p_LocalNascimento == QLatin1String("3"))
        return stdDomicilio;
    if (p_Adocao == QLatin1String("S"))
        return stdAdocao;
    // The name is trimmed first, so a field holding nothing but spaces doesn't turn the document
    // into stdMandado.
    if (!Apara(p_NomeJuiz).isEmpty())
        return stdMandado;
    return stdNormal;
}

// The result serves as window title, heading and part of the question in the print dialogue. The
// switch has no default: a kind added to the enum without a case here would show an empty title.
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
    CriaAcoesRegistro("ControledeenvioaoSIRC");
    // These two actions must exist before the menu and the button list below take their pointers.
    Actn2ViaCertidaoReduzida = NovaAcao("Actn2ViaCertidaoReduzida", QStringLiteral("Gerar 2ª Via Certidão - Reduzida"));
    ActnGerarCPF = NovaAcao("ActnGerarCPF", QStringLiteral("Gerar CPF - CRC"));

    QMenu* m = PopupMenuControle;
    m->addSeparator();
    m->addAction(ActnSituacaoRegistro);
    m->addSeparator();
    m->addAction(ActnGerarMatricula);
    m->addSeparator();
    // The menu shows the actions in the order of this list.
    for (QAction* a : {ActnGerarTermo, ActnGerarCertidao, Actn2ViaCertidao, Actn2ViaCertidaoCRC,
                       Actn2ViaCertidaoReduzida, ActnCertidaoInteiroTeor})
        m->addAction(a);
    m->addSeparator();
    m->addAction(ActnAverbacao);
    m->addSeparator();
    m->addAction(ActnGerarCPF);
    m->addAction(ActnControleSIRC);
    m->addAction(ActnVerAtosPraticados);

    // The buttons below the search grid.
    MontaBotoesRegistro({Actn2ViaCertidao, Actn2ViaCertidaoCRC, Actn2ViaCertidaoReduzida});

    // The standard texts: all three append to the observations.
    SpdBtnPadraoObsNasc = CriaBotao(TbShtObservacao, "SpdBtnPadraoObsNasc", QStringLiteral("Texto padronizado : Observações"));
    SpdBtnPadMandadoNasc = CriaBotao(TbShtMandado, "SpdBtnPadMandadoNasc", QStringLiteral("Texto Padronizado Mandado"));
    SpdBtnPadraoRogoNasc = CriaBotao(TbShtARogo, "SpdBtnPadraoRogoNasc", QStringLiteral("Texto padronizado : A Rogo"));
    // If the page's layout is of another type, the cast gives null and the button isn't placed.
    // Index 0 puts it above what the page already has.
    if (auto* l = qobject_cast<QBoxLayout*>(TbShtObservacao->layout()))
        l->insertWidget(0, SpdBtnPadraoObsNasc, 0, Qt::AlignLeft);
    if (auto* l = qobject_cast<QBoxLayout*>(TbShtARogo->layout()))
        l->insertWidget(0, SpdBtnPadraoRogoNasc, 0, Qt::AlignLeft);
    // rowCount() is one past the last row, so the button opens a row of its own: in a grid with
    // rows 0 to 4 it goes to row 5.
    if (auto* g = qobject_cast<QGridLayout*>(TbShtMandado->layout()))
        g->addWidget(SpdBtnPadMandadoNasc, g->rowCount(), 0, Qt::AlignLeft);

    BtnImportarXML->setToolTip(QStringLiteral("Importar registro da Unidade Interligada"));

    using AcoesRegistroCivil::Liga;
    Liga(this, ActnGerarTermo, [this] { ImprimeDaGrade(tdTermo); });
    Liga(this, ActnGerarCertidao, [this] { ImprimeDaGrade(tdCertidao); });
    Liga(this, Actn2ViaCertidao, [this] { ImprimeDaGrade(tdCertidao2Via); });
    Liga(this, ActnCertidaoInteiroTeor, [this] { ImprimeDaGrade(tdCertidaoInteiroTeor); });
    Liga(this, Actn2ViaCertidaoReduzida, [this] { ImprimeDaGrade(tdCertidaoReduzida); });
    Liga(this, ActnGerarCPF, [this] { ActnGerarCPFExecute(); });
    // The standard-text buttons with their key and the field's name in the search title.
    const std::tuple<QPushButton*, const char*, const char*> textos[] = {
        {SpdBtnPadraoObsNasc, "SPDBTNPADRAOOBSNASC", "observações"},
        {SpdBtnPadMandadoNasc, "SPDBTNPADMANDADONASC", "mandado"},
        {SpdBtnPadraoRogoNasc, "SPDBTNPADRAOROGONASC", "A Rogo"}};
    // The lambda copies the two pointers, not the array. They point to string literals, which live
    // as long as the program, so they stay valid after this method returns.
    for (const auto& [botao, chave, campo] : textos)
        Liga(this, botao, [this, chave, campo] {
            // The field name can hold accents ("observações") and is read as UTF-8; the key is
            // plain ASCII, for which Latin-1 is enough.
            TextoPadraoClick(QString::fromLatin1(chave), QString::fromUtf8(campo));
        });
}

void TFrmRegistroNascimento::ImprimeDaGrade(TTipoDocumentoNascimento p_TipoDocumento)
{
    // Splits the five kinds in two groups: tdCertidao gives "S" and false, while tdCertidao2Via
    // gives "N" and true, which are the default of the free-of-charge box and the permission to
    // use it.
    const bool copia = p_TipoDocumento != tdTermo && p_TipoDocumento != tdCertidao;
    ImprimeDocumentoNascimento(InteiroGrade("CODNASCIMENTO"), p_TipoDocumento,
                               copia ? QStringLiteral("N") : QStringLiteral("S"), InteiroGrade("CODLOCALIDADE"), copia);
}

// Every check comes before the act is recorded, so a refusal or a cancelled dialogue leaves no act
// behind. The grid has to stay on the same row throughout, because its values are read again after
// the dialogue.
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
    // Read once and used twice: for the supervisor's release and for the act.
    const QString nome = ValorGrade("NOME");
    const QString livro = ValorGrade("LIVRONASCIMENTO");
    const QString folha = ValorGrade("FOLHANASCIMENTO");
    const QString lado = ValorGrade("FRENTEVERSO");
    const QString termo = ValorGrade("ORDEMNASCIMENTO");

    // Declared ahead of the dialogue and kept to the end of the method, so that its destructor
    // runs on each of the returns below. The dialogue is reached through it, and d is still read
    // in the last call.
    TRestauraImpressao restaura(PnlBotoesConsulta);
    TFrmSelExtraiCertidao& d = restaura.AbreDialogo(this, p_GratuitoPadrao, p_PermiteGratuito);
    const QString titulo = TituloDocumento(p_TipoDocumento);
    d.setWindowTitle(titulo);
    d.LblTitulo->setText(titulo);
    d.LblMensagem->setText(QStringLiteral("Impressão de ") + titulo + QStringLiteral(" de:\n") + nome);
    ExibeModal(d);
    if (!d.gv_Liberado)
        return;
    // The release gets the date the entry was typed and the server's date, not the workstation's
    // clock.
    if (!TNascimentoCTR::LiberaImpressaoSupervisor(p_TipoDocumento,
                                                   CDSConsulta().CampoPorNome(QStringLiteral("DATADIGITADO")).ComoDataHora(),
                                                   DataServidor::Valor(), livro, folha, lado, termo, nome))
        return;

    // This one choice travels in three forms: the tipoValor of the act, the "_GRAT" suffix of the
    // model and the "S" or "N" of the copy.
    const bool gratuito = d.QZ_CheckBox_Gratuito->isChecked();
    TTipoValorAto tipoValor = gratuito ? tvaGratuito : tvaNormal;
    const TSubTipoDocumentoNascimento variante = VarianteDocumento(
        ValorGrade("INDIGENA"), ValorGrade("LOCALNASCIMENTO"), ValorGrade("ADOCAO"), ValorGrade("NOMEJUIZ"));
    QString selo;
    // The term and the first certificate skip this block: no act is recorded for them here and the
    // seal passed to the printing stays empty.
    if (p_TipoDocumento != tdTermo && p_TipoDocumento != tdCertidao) {
        // The model is checked before the act is generated; the other way round, a model that
        // isn't ready would leave an act without its document.
        if (!AcoesRegistroCivil::ModeloDeImpressaoPronto(TNascimentoCTR::RetornaModeloNascimento(
                p_TipoDocumento, variante, gratuito ? QStringLiteral("_GRAT") : QString(),
                ComSeparadorFinal(TInfoConexao::PastaSistemaLocal()), p_CodLocalidade)))
            return;
        const int movimento = AcoesRegistroCivil::GeraAtoCopia(
            TGrupoAtos::Nascimento, QStringLiteral("NASCIMENTO"), livro, folha, lado, InteiroGrade("ORDEMNASCIMENTO"),
            gratuito ? QStringLiteral("S") : QStringLiteral("N"), tipoValor, ValorGrade("MATRICULA"), nome,
            tbrNASCIMENTO, p_CodNascimento, false);
        // Zero or a negative number means there is no act, and so no seal to look up and nothing
        // to print.
        if (movimento <= 0)
            return;
        selo = AcoesRegistroCivil::SeloDoAtoDoRegistro(movimento, QStringLiteral("CODNASCIMENTO"), p_CodNascimento);
    }
    // Held by restaura, the progress window lasts through the printing and goes away with it.
    restaura.Progresso.reset(MostraProcessando(this, QStringLiteral("Processando")));
    TNascimentoCTR::ImprimeNascimento(p_CodNascimento, p_TipoDocumento, variante, p_CodLocalidade,
                                      tipoValor != tvaNormal, d.gv_EscreventeAssina, d.gv_CargoEscreventeAssina,
                                      d.gv_EscreventeFirma, d.gv_CargoEscreventeFirma, selo);
}

// Passes the same two gates as the printing, always as tdCertidao2Via. The && stops at the first
// refusal, so the supervisor's release isn't asked for an entry whose situation already forbids
// the copy.
bool TFrmRegistroNascimento::LiberaCopiaCRC()
{
    return TNascimentoCTR::PodeImprimirDocumento(ValorGrade("SITUACAOREGISTRO"), ValorGrade("TIPOREGISTRO"),
                                                 QStringLiteral("Certidão")) &&
           TNascimentoCTR::LiberaImpressaoSupervisor(tdCertidao2Via, DataGrade("DATADIGITADO"),
                                                     DataServidor::Valor(), ValorGrade("LIVRONASCIMENTO"),
                                                     ValorGrade("FOLHANASCIMENTO"), ValorGrade("FRENTEVERSO"),
                                                     ValorGrade("ORDEMNASCIMENTO"), ValorGrade("NOME"));
}

void TFrmRegistroNascimento::GeraArquivoCRC(int p_Chave) { TNascimentoCTR::GeraXML_CRC(p_Chave); }

// Two columns are asked for, so the object returned must not be taken for a complete entry, nor
// shown or saved as one.
std::unique_ptr<TModel> TFrmRegistroNascimento::CarregaMatricula(int p_Chave) const
{
    return TNascimentoCTR::CarregaObjeto(QString::number(p_Chave), QString(), QStringLiteral("CODNASCIMENTO, MATRICULA"));
}

std::unique_ptr<TFrmSituacaoRegistro> TFrmRegistroNascimento::NovaSituacao(int p_Chave)
{
    // The caller owns the dialogue through the unique_ptr; the key is set here because the caller
    // receives it under the base type.
    auto d = std::make_unique<TFrmSituacaoRegNascimento>(this);
    d->gv_CodNascimento = p_Chave;
    return d;
}

void TFrmRegistroNascimento::ActnGerarCPFExecute()
{
    ExibeMensagem(0, QStringLiteral("Serviço não disponível."), MSG_INFORMACAO);
}

void TFrmRegistroNascimento::VerAtosPraticados(int p_Chave, const QString& p_Nome)
{
    QString selo;
    int ato = 0;
    TNascimentoCTR::VerAtosPraticados_Nascimento(p_Chave, p_Nome, selo, ato);
}

void TFrmRegistroNascimento::TextoPadraoClick(const QString& p_Botao, const QString& p_NomeCampo)
{
    AcrescentaTextoPadrao(QStringLiteral("N"), p_Botao, p_NomeCampo, *mmObservacao);
}

// Nothing of the form's current object changes until the file has been read with success; each
// earlier return leaves it as it was.
void TFrmRegistroNascimento::ImportaArquivoUnidadeInterligada()
{
    if (!ValidaDNVInformada()) {
        QZ_ValidadorDoc_DNV->setFocus();
        return;
    }
    // Both selectors are cleared because Controller_Para_Tela tests the template's code before the
    // import flag: a code left over from a copy would win over the imported object.
    gv_CodCopiaRegistro = 0;
    gv_ImportarXML = false;
    QString dnv = Apara(QZ_ValidadorDoc_DNV->Texto());
    if (dnv.isEmpty()) {
        ExibeMensagem(0, QStringLiteral("Informe o número da D.N.V."), MSG_INFORMACAO);
        QZ_ValidadorDoc_DNV->setFocus();
        return;
    }
    const QString pasta = PastaUnidadeInterligada();
    // The number goes to the import and back to the field without hyphens: "30-1234-5" becomes
    // "3012345".
    dnv.remove(QLatin1Char('-'));
    QZ_ValidadorDoc_DNV->DefineTexto(dnv);
    QFileDialog dialogo(this, QStringLiteral("Importar registro da Unidade Interligada"), pasta,
                        QStringLiteral("Arquivo XML (*.xml *.XML)"));
    dialogo.setObjectName(QStringLiteral("OpenDialogXML"));
    dialogo.setFileMode(QFileDialog::ExistingFile);
    // When EscolheArquivoXML is set, it receives the prepared dialogue and answers in its place.
    // Otherwise a rejected dialogue or an empty selection gives an empty path, which ends the
    // import below.
    const QString arquivo = EscolheArquivoXML ? EscolheArquivoXML(dialogo)
                            : ExibeModal(dialogo) == QDialog::Accepted && !dialogo.selectedFiles().isEmpty()
                                ? dialogo.selectedFiles().first()
                                : QString();
    if (arquivo.isEmpty())
        return;
    // The import fills a separate object, so a failed reading can't leave gvo_Objeto half changed.
    std::unique_ptr<TNascimentoCTR> novo;
    if (!ImportaNascimentoUnidadeInterligada(arquivo, dnv, novo))
        return;
    gvo_Objeto = std::move(novo);
    BtnImportarXML->setEnabled(false);
    BtnImportarXML->setVisible(false);
    // Lowers the flag on any exit, an exception while the screen is filled included. The
    // destructor's body runs before the members are destroyed, so the flag is already down when
    // the progress window closes.
    struct TFim {
        bool& importar;
        std::unique_ptr<TfrmProcessando> progresso;
        ~TFim() { importar = false; }
    } fim{gv_ImportarXML, nullptr};
    // Must be up before Controller_Para_Tela is called: without it, an inclusion would take the
    // branch that replaces the imported object with NovoRegistro.
    gv_ImportarXML = true;
    fim.progresso.reset(MostraProcessando(this, QStringLiteral("Carregando dados")));
    Controller_Para_Tela();
}
