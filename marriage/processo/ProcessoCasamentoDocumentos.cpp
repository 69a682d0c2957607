// The marriage form's actions on the current row of its list: the entry and
// process documents through one dispatcher, the CRC copy, the annotation
// form, the registry number and its copies, the act for the seal system,
// the process export, document management, the acts performed and the SIRC
// stamp.
#include "entries/comum/RegrasRegistroCivil.h"
#include "marriage/processo/FrmProcessoCasamento.h"

#include "acts/certidao/FrmSelExtraiCertidao.h"
#include "acts/movimento/Atos_movimentoCTR.h"
#include "acts/movimento/LivroSigEx.h"
#include "entries/averbacao/AbreAverbacao.h"
#include "entries/comum/ConsultaRegistro.h"
#include "core/base/Matricula.h"
#include "core/base/Texto.h"
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "core/state/InfoConexao.h"
#include "core/system/ArquivosPastas.h"
#include "core/system/Mensagem.h"
#include "core/widgets/JanelaModal.h"
#include "core/widgets/Processando.h"
#include "documents/redacao/NomesFrases.h"
#include "marriage/casamento/ModelosCasamento.h"
#include "marriage/documentos/XMLImportaExportaProcesso.h"
#include "marriage/partes/NoivaCTR.h"
#include "marriage/partes/NoivoCTR.h"
#include "shell/controls/QZ_CheckBox.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

#include <functional>

namespace {

// Document management files a marriage under one of two groups. A TIPOCASAMENTO of exactly "Civil"
// gives 2; another text, an empty one included, gives 3. Scanning and viewing must choose alike,
// or a scanned file would not be found again.
constexpr int GRUPO_GED_CIVIL = 2;
constexpr int GRUPO_GED_OUTROS = 3;

// The letter of a party is also the last letter of its label template's name, so it cannot be
// changed without renaming the templates. "OA" is compared as a whole and is not used to build a
// name.
const QString PARTE_NOIVO = QStringLiteral("O");
const QString PARTE_NOIVA = QStringLiteral("A");
const QString AMBAS_PARTES = QStringLiteral("OA");

// The kinds that take an act with its seal before printing.
bool PedeAto(TTipoDocumento p_Tipo)
{
    // The first certificate, tdCertidao, is left out on purpose of the rule: it makes no new act
    // and is printed with the seal the entry already has.
    return p_Tipo == TTipoDocumento::tdCertidao2Via || p_Tipo == TTipoDocumento::tdCertidaoInteiroTeor ||
           p_Tipo == TTipoDocumento::tdCertidaoReduzida || p_Tipo == TTipoDocumento::tdCertidaoHabilitacao;
}

TSubTipoDocumento SubTipo(const QString& p_LetraTipo)
{
    // Expects the first letter alone, already cut by the caller; the full word "Religioso" would
    // not match. An unknown or empty letter counts as civil.
    if (p_LetraTipo == QLatin1String("R"))
        return TSubTipoDocumento::stdReligioso;
    if (p_LetraTipo == QLatin1String("U"))
        return TSubTipoDocumento::stdUniaoEstavel;
    return TSubTipoDocumento::stdCivil;
}

// The label template of a party letter in the shared MODELOS folder,
// whatever its letter case; empty when the office keeps none.
QString ModeloEtiqueta(const QString& p_Parte)
{
    // For the letter "O" this looks for MODELOS/ETIQUETANOIVO.dot below the system folder, and for
    // "A" for ETIQUETANOIVA.dot. Callers treat an empty result as "print no label", not as an
    // error.
    return LocalizaArquivoSemCaixa(ComSeparadorFinal(TInfoConexao::PastaSistemaLocal()) +
                                   QStringLiteral("MODELOS/ETIQUETANOIV") + p_Parte + QStringLiteral(".dot"));
}

}  // namespace

// Gives the book format for the letter as the list shows it. Case and surrounding blanks do not
// matter, so " b " gives CASA_CIVIL; "B-Aux" gives RELIGIOSO, and so does an empty letter.
QString TFrmProcessoCasamento::FormatoLivroDaLetra(const QString& p_LetraLista)
{
    return Apara(p_LetraLista).toUpper() == QLatin1String("B") ? QStringLiteral("CASA_CIVIL")
                                                               : QStringLiteral("RELIGIOSO");
}

// Same test as FormatoLivroDaLetra, but gives the letter constant used for the stored book. The
// two must stay in agreement, or an entry would get the format of one book and the number of the
// other.
QString TFrmProcessoCasamento::LetraLivroDaLista(const QString& p_LetraLista)
{
    return Apara(p_LetraLista).toUpper() == QLatin1String("B") ? LETRA_LIVRO_B : LETRA_LIVRO_B_AUXILIAR;
}

bool TFrmProcessoCasamento::LinhaAtual() const
{
    // CDSConsulta() is not const, although nothing is changed here; the cast lets the const
    // readers of the row use it.
    auto& ds = const_cast<TFrmProcessoCasamento*>(this)->CDSConsulta();
    return ds.Ativo() && !ds.Vazio();
}

// Gives a cell of the current row as a number: "007" becomes 7, and a text that is no whole number
// becomes 0.
int TFrmProcessoCasamento::InteiroLinha(const char* p_Campo) const
{
    bool ok = false;
    const int v = TextoLinhaAtual(p_Campo).toInt(&ok);
    return ok ? v : 0;
}

TDateTime TFrmProcessoCasamento::DataLinha(const char* p_Campo) const
{
    auto& ds = const_cast<TFrmProcessoCasamento*>(this)->CDSConsulta();
    TCampoMemoria* c = ds.ProcuraCampo(QString::fromLatin1(p_Campo));
    // A column missing from the list, no current row and a null value all end in a default
    // TDateTime, so callers need not test for them one by one. The field is looked up before the
    // row is checked, which is why the pointer is tested first.
    return c && LinhaAtual() && !c->Nulo() ? c->ComoDataHora() : TDateTime();
}

// Book of the entry in the form the act's recording takes: the letter chooses the format and the
// book number completes it.
QString TFrmProcessoCasamento::LivroAtoLinha() const
{
    return FormataLivroRegistro_SIG_EX(FormatoLivroDaLetra(TextoLinhaAtual("LETRA_LIVRO")),
                                       TextoLinhaAtual("LIVROCASAMENTO"));
}

QString TFrmProcessoCasamento::FolhaAtoLinha() const
{
    // Page 12 with side V becomes "012V". The side is added after the padding; the other way round
    // it would take up one of the three places.
    return CompletaEsquerda(TextoLinhaAtual("FOLHACASAMENTO"), 3, QLatin1Char('0')) + TextoLinhaAtual("FRENTEVERSO");
}

// Connects the actions, menus and buttons of the list, then those of the data page. It is meant to
// run once for a form: the connections are not unique, so a second run would print a process
// document twice for one click.
void TFrmProcessoCasamento::MontaAcoesDocumentos()
{
    // Each action runs through one guard of its own: an error is told, never lost.
    using AcoesRegistroCivil::Guardada;
    auto liga = [this](QAction* p_Acao, std::function<void()> p_Faz) {
        AcoesRegistroCivil::Liga(this, p_Acao, std::move(p_Faz));
    };
    auto clica = [this](QAbstractButton* p_Botao, std::function<void()> p_Faz) {
        AcoesRegistroCivil::Liga(this, p_Botao, std::move(p_Faz));
    };
    using T = TTipoDocumento;
    liga(ActnGerarTermo, [this] { ImprimeDaLista(T::tdTermo); });
    liga(ActnGerarCertidao, [this] { ImprimeDaLista(T::tdCertidao); });
    liga(Actn2ViaCertidao, [this] { ImprimeDaLista(T::tdCertidao2Via); });
    liga(Actn2ViaCertidaoReduzida, [this] { ImprimeDaLista(T::tdCertidaoReduzida); });
    liga(ActnCertidaoInteiroTeor, [this] { ImprimeDaLista(T::tdCertidaoInteiroTeor); });
    liga(ActnCertidaoHabilitacao, [this] { ImprimeDaLista(T::tdCertidaoHabilitacao); });
    liga(ActnComunicacaoNoivo, [this] { ImprimeDaLista(T::tdComunicacao, PARTE_NOIVO); });
    liga(ActnComunicacaoNoiva, [this] { ImprimeDaLista(T::tdComunicacao, PARTE_NOIVA); });
    liga(ActnComunicacaoNoivoNoiva, [this] { ImprimeDaLista(T::tdComunicacao, AMBAS_PARTES); });
    // Both menus share one handler. The signal hands over the item that was chosen, and its data
    // says which model to print, so new models need no connection of their own.
    for (QMenu* menu : {PopupMenuProcesso, MnDocumentosProcesso})
        connect(menu, &QMenu::triggered, this,
                [this](QAction* p_Item) { Guardada([this, p_Item] { ImprimeDocumentoProcessoClick(p_Item); })(); });
    liga(Actn2ViaCertidaoCRC, [this] { Actn2ViaCertidaoCRCExecute(); });
    liga(ActnAverbacao, [this] { ActnAverbacaoExecute(); });
    liga(ActnGerarMatricula, [this] { GerarMatriculaClick(); });
    liga(MnGerarMatricula, [this] { GerarMatriculaClick(); });
    liga(MnCopiarMatriculaComEspacos, [this] { CopiarMatriculaClick(true); });
    liga(MnCopiarMatriculaSemEspacos, [this] { CopiarMatriculaClick(false); });
    liga(ActnExportarProcessoXML, [this] { ActnExportarProcessoXMLExecute(); });
    liga(ActnVerAtosPraticados, [this] { ActnVerAtosPraticadosExecute(); });
    liga(ActnControleSIRC, [this] { ControleEnvioSIRCClick(); });
    // These buttons fire their action instead of calling the work directly, so button and menu
    // item share a single path and its error guard.
    clica(BtnGerar2ViaCertidao, [this] { Actn2ViaCertidao->trigger(); });
    clica(BtnAverbacao, [this] { ActnAverbacao->trigger(); });
    clica(BtnGerarCertidao, [this] { ActnGerarCertidao->trigger(); });
    clica(BtnGerarTermo, [this] { ActnGerarTermo->trigger(); });
    clica(BtnCertidaoHabilitacao, [this] { ActnCertidaoHabilitacao->trigger(); });
    clica(BtnSIG_EX, [this] { BtnSIG_EXClick(); });
    // The process page and the entry page have a button each, but the same handler: it finds out
    // by itself which of the two modes the form is in.
    for (QPushButton* b : {Btn_GED_DigitalizarProcesso, Btn_GED_DigitalizarCasamento})
        clica(b, [this] { Btn_GED_DigitalizarProcessoClick(); });
    for (QPushButton* b : {Btn_GED_VisualizarProcesso, Btn_GED_VisualizarCasamento})
        clica(b, [this] { Btn_GED_VisualizarProcessoClick(); });
    // The buttons follow their actions' state.
    const std::pair<QAction*, QAbstractButton*> pares[] = {{Actn2ViaCertidao, BtnGerar2ViaCertidao},
                                                          {ActnAverbacao, BtnAverbacao},
                                                          {ActnGerarCertidao, BtnGerarCertidao},
                                                          {ActnGerarTermo, BtnGerarTermo},
                                                          {ActnCertidaoHabilitacao, BtnCertidaoHabilitacao}};
    // changed() also fires for texts and icons; setting the same enabled state again does no harm.
    // The two names are captured as copies by initialisation, since C++17 does not let a lambda
    // capture a structured binding directly. With the button as context, the connection ends when
    // the button is destroyed.
    for (const auto& [a, botao] : pares)
        connect(a, &QAction::changed, botao, [a = a, botao = botao] { botao->setEnabled(a->isEnabled()); });
    MontaAcoesDados();
}

// Translates a kind of document into the arguments of ImprimeDocumentoCasamento: where the
// free-of-charge mark comes from, whether it may be changed in the dialog, and which locality
// chooses the template. It makes no checks of its own; the missing row is caught by the method it
// calls.
void TFrmProcessoCasamento::ImprimeDaLista(TTipoDocumento p_TipoDocumento, const QString& p_Noivo_a)
{
    using T = TTipoDocumento;
    const int processo = InteiroLinha("PROCESSO");
    const QString gratuitoLinha = TextoLinhaAtual("GRATUITO") == QLatin1String("S") ? QStringLiteral("S")
                                                                                     : QStringLiteral("N");
    switch (p_TipoDocumento) {
    case T::tdTermo:
    case T::tdCertidao:
    case T::tdComunicacao:
        // Term, first certificate and notices take the free-of-charge mark from the record, do not
        // offer it for change, and use the office's own locality. The party letter matters to the
        // notices and is empty for the others.
        ImprimeDocumentoCasamento(processo, p_TipoDocumento, gratuitoLinha, 0, TCartorio::CodLocalidade, false,
                                  QString(), p_Noivo_a);
        return;
    case T::tdCertidao2Via:
    case T::tdCertidaoReduzida:
    case T::tdCertidaoInteiroTeor:
        // Later certificates are charged on their own account: they start as paid even if the
        // marriage was free, and the user may tick otherwise. The locality is the one recorded in
        // the row, which may differ from the office's.
        ImprimeDocumentoCasamento(processo, p_TipoDocumento, QStringLiteral("N"), 0, InteiroLinha("CODLOCALIDADE"),
                                  true, QString(), QString());
        return;
    case T::tdCertidaoHabilitacao:
        // The habilitation certificate starts from the record's mark like the first documents, but
        // lets the user change it, and it brings a title of its own.
        ImprimeDocumentoCasamento(processo, p_TipoDocumento, gratuitoLinha, 0, TCartorio::CodLocalidade, true,
                                  QStringLiteral("Certidão de Habilitação"), QString());
        return;
    // Not printed by this route: process documents come from the menus, which supply a model code,
    // and labels follow the notice of their party. Naming them instead of using a default lets
    // compilers that warn about unhandled enumerators point out a new kind.
    case T::tdProcesso:
    case T::tdEtiquetaNoivo:
    case T::tdEtiquetaNoiva:
        break;
    }
}

void TFrmProcessoCasamento::ImprimeDocumentoProcessoClick(QAction* p_Item)
{
    if (!p_Item)
        return;
    // The item's data is the model code and its text, put into proper-name case, becomes the
    // dialog's title. Data that is no number gives model 0.
    ImprimeDocumentoCasamento(InteiroLinha("PROCESSO"), TTipoDocumento::tdProcesso,
                              TextoLinhaAtual("GRATUITO") == QLatin1String("S") ? QStringLiteral("S")
                                                                                : QStringLiteral("N"),
                              p_Item->data().toInt(), TCartorio::CodLocalidade, true,
                              FormataNomeProprio(p_Item->text()), QString());
}

// The single way to print a marriage document. In order: a row and, for an entry, a permitting
// situation; the dialog for signers and charge; for the sealed kinds the template check and then
// the act; the seal; and last the printing. The order matters, because the act is recorded before
// anything is printed, so whatever can stop the printing beforehand is checked ahead of it.
void TFrmProcessoCasamento::ImprimeDocumentoCasamento(int p_CodProcesso, TTipoDocumento p_TipoDocumento,
                                                      const QString& p_Gratuito, int p_CodModelo,
                                                      int p_CodLocalidade, bool p_PermiteGratuito,
                                                      const QString& p_Titulo, const QString& p_Noivo_a)
{
    using T = TTipoDocumento;
    if (!LinhaAtual()) {
        ExibeMensagem(0, QStringLiteral("Nenhuma registro selecionado para impressão."), MSG_INFORMACAO);
        return;
    }
    // The page of buttons in front tells an entry from a process. The situation is asked just for
    // an entry; a process prints its documents whatever its situation.
    const bool registro = PgCntrlBotoesProcesso_Casamento->currentWidget() == TbShtBotoesCasamento;
    if (registro && !TCasamentoCTR::PodeImprimirDocumento(TextoLinhaAtual("SITUACAOREGISTRO"),
                                                          TextoLinhaAtual("TIPOREGISTRO"), QStringLiteral("Impressão")))
        return;
    const QString noivo = TextoLinhaAtual("NOMENOIVO");
    const QString noiva = TextoLinhaAtual("NOMENOIVA");

    // Being a local object, restaura is destroyed on each way out, early returns and exceptions
    // included, and takes the progress window it holds along. It must therefore stay declared
    // here, ahead of the first return after the dialog.
    TRestauraImpressao restaura(PgCntrlBotoesProcesso_Casamento->currentWidget());
    TFrmSelExtraiCertidao& d = restaura.AbreDialogo(this, p_Gratuito, p_PermiteGratuito);
    d.LblMensagem->setText(QStringLiteral("Impressão de documento de:\r\n") + noivo + QStringLiteral("\r\n") + noiva);
    if (!p_Titulo.isEmpty()) {
        QFont fonte = d.LblTitulo->font();
        fonte.setPointSize(14);
        d.LblTitulo->setFont(fonte);
        d.LblTitulo->setText(QStringLiteral("Gerar ") + p_Titulo);
    }
    ExibeModal(d);
    // Nothing has been recorded up to this point, so leaving the dialog without release has no
    // effect on acts or seals.
    if (!d.gv_Liberado)
        return;

    TTipoValorAto tipoValor = d.QZ_CheckBox_Gratuito->isChecked() ? tvaGratuito : tvaNormal;
    const QString letraTipo = TextoLinhaAtual("TIPOCASAMENTO").left(1);
    // Process documents use the civil templates even for a religious marriage; other kinds follow
    // the first letter of the marriage's kind.
    const TSubTipoDocumento subTipo = p_TipoDocumento == T::tdProcesso ? TSubTipoDocumento::stdCivil : SubTipo(letraTipo);
    QString selo;
    // The habilitation certificate belongs to the process and takes an act from either page. The
    // other sealed kinds take one just from the entry page; asked for from the process page they
    // fall to the branch below and print with the entry's seal.
    if (PedeAto(p_TipoDocumento) && (registro || p_TipoDocumento == T::tdCertidaoHabilitacao)) {
        // The template is tried before the act is made, so that a missing model does not use up a
        // seal for a paper that cannot be printed. A free document looks for the model with the
        // suffix _GRAT.
        if (!AcoesRegistroCivil::ModeloDeImpressaoPronto(RetornaModeloDocumentoCasamento(
                p_TipoDocumento, subTipo, p_CodModelo, p_CodLocalidade,
                ComSeparadorFinal(TInfoConexao::PastaSistemaLocal()),
                tipoValor == tvaGratuito ? QStringLiteral("_GRAT") : QString())))
            return;
        QString livro, folha, matricula;
        int termo = 0;
        TGrupoAtos grupo = TGrupoAtos::Casamento;
        if (p_TipoDocumento == T::tdCertidaoHabilitacao) {
            // The book and page of the process's case in the Livro de Feitos.
            livro = QStringLiteral("RF0");
            folha = QStringLiteral("0");
            auto feito = TConsultaRegistro::Abre(
                QStringLiteral("SELECT F.LIVROFEITO, F.FOLHAFEITO FROM CASAMENTO C LEFT JOIN FEITO F ON (C.PROCESSO = "
                               "F.PROCESSO) WHERE C.PROCESSO = ") +
                QString::number(p_CodProcesso));
            if (feito && !feito->Fim() && !TConsultaRegistro::Texto(*feito, "LIVROFEITO").isEmpty()) {
                livro = QStringLiteral("RF") + TConsultaRegistro::Texto(*feito, "LIVROFEITO");
                folha = TConsultaRegistro::Texto(*feito, "FOLHAFEITO");
            }
            grupo = TGrupoAtos::RC_Casamento201;
        } else {
            // An entry is identified by its own book, page, term and registry number, read from
            // the list's row.
            livro = LivroAtoLinha();
            folha = FolhaAtoLinha();
            termo = InteiroLinha("ORDEMCASAMENTO");
            matricula = TextoLinhaAtual("MATRICULA");
        }
        const int movimento = TAtos_movimentoCTR::Selecionar_E_Gerar_Ato(
            grupo, DataServidor::Valor(), nullptr, livro, folha, folha, termo,
            tipoValor == tvaGratuito ? QStringLiteral("S") : QStringLiteral("N"), tipoValor, tamSecundario,
            QStringLiteral("N"), matricula, 1, {noivo, noiva}, Currency(), tbrCASAMENTO, p_CodProcesso, false,
            QStringLiteral("N"), QString(), 0, QString());
        // No act, no document: 0 or less means none was made, and printing on would give a
        // certificate without a seal.
        if (movimento <= 0)
            return;
        // The seal is looked up through the movement just made and tied to this process.
        selo = AcoesRegistroCivil::SeloDoAtoDoRegistro(movimento, QStringLiteral("PROCESSO"), p_CodProcesso);
    } else if (p_TipoDocumento != T::tdProcesso) {
        // Without an act of its own a document carries the entry's own
        // registration seal, never another record's.
        auto proprio = TConsultaRegistro::Abre(QStringLiteral("SELECT ID_MOVIMENTO FROM CASAMENTO WHERE PROCESSO = ") +
                                               QString::number(p_CodProcesso));
        // An entry that is not found leaves the seal empty and printing goes on. Process documents
        // do not come here and print with an empty seal too.
        if (proprio && !proprio->Fim())
            selo = AcoesRegistroCivil::SeloDoMovimento(TConsultaRegistro::Inteiro(*proprio, "ID_MOVIMENTO"));
    }

    // Worked out after the act step, from whatever tipoValor holds by then, and not straight from
    // the check box. A value other than normal counts as free.
    const bool gratuito = tipoValor != tvaNormal;
    // Shown this late so that the progress window does not cover the dialogs of the steps before
    // it.
    restaura.Progresso.reset(MostraProcessando(this, QStringLiteral("Processando"), false, 100));
    // Holds what the prints of one request have in common: signers, seal, model and locality. Only
    // kind and party vary. It captures by reference, so it must not outlive this method.
    auto imprime = [&](TTipoDocumento p_Tipo, const QString& p_Parte) {
        TCasamentoCTR::ImprimeCasamento(p_CodProcesso, p_Tipo, subTipo, gratuito, p_CodModelo, p_CodLocalidade,
                                        d.gv_EscreventeAssina, d.gv_CargoEscreventeAssina, d.gv_EscreventeFirma,
                                        d.gv_CargoEscreventeFirma, selo, p_Parte);
    };
    // For both parties the two notices come first and the two labels after, a label being skipped
    // when its template is absent. The return keeps "OA" from reaching the general path, where it
    // would be passed on as if it were one party.
    if (p_TipoDocumento == T::tdComunicacao && p_Noivo_a == AMBAS_PARTES) {
        imprime(T::tdComunicacao, PARTE_NOIVO);
        imprime(T::tdComunicacao, PARTE_NOIVA);
        if (!ModeloEtiqueta(PARTE_NOIVO).isEmpty())
            imprime(T::tdEtiquetaNoivo, PARTE_NOIVO);
        if (!ModeloEtiqueta(PARTE_NOIVA).isEmpty())
            imprime(T::tdEtiquetaNoiva, PARTE_NOIVA);
        return;
    }
    imprime(p_TipoDocumento, p_Noivo_a);
    // A party's label follows the document of that party.
    if ((p_Noivo_a == PARTE_NOIVO || p_Noivo_a == PARTE_NOIVA) && !ModeloEtiqueta(p_Noivo_a).isEmpty())
        imprime(p_Noivo_a == PARTE_NOIVO ? T::tdEtiquetaNoivo : T::tdEtiquetaNoiva, p_Noivo_a);
}

// Makes a paid act for a second copy and then the CRC file. The checks are those of a printed
// certificate, but there is no dialog for signers or charge, as no paper comes out of it.
void TFrmProcessoCasamento::Actn2ViaCertidaoCRCExecute()
{
    if (!LinhaAtual()) {
        ExibeMensagem(0, QStringLiteral("Nenhum registro selecionado para gerar Certidão."), MSG_INFORMACAO);
        return;
    }
    if (!TCasamentoCTR::PodeImprimirDocumento(TextoLinhaAtual("SITUACAOREGISTRO"), TextoLinhaAtual("TIPOREGISTRO"),
                                              QStringLiteral("Certidão")))
        return;
    AcoesRegistroCivil::AvisaCertidaoCRC();
    const int processo = InteiroLinha("PROCESSO");
    const QString folha = FolhaAtoLinha();
    TTipoValorAto tipoValor = tvaNormal;
    // The act's recording is preset: the file never goes out without its seal.
    const int movimento = TAtos_movimentoCTR::Selecionar_E_Gerar_Ato(
        TGrupoAtos::Casamento, DataServidor::Valor(), nullptr, LivroAtoLinha(), folha, folha,
        InteiroLinha("ORDEMCASAMENTO"), QStringLiteral("N"), tipoValor, tamSecundario, QStringLiteral("N"),
        TextoLinhaAtual("MATRICULA"), 1, {TextoLinhaAtual("NOMENOIVO"), TextoLinhaAtual("NOMENOIVA")}, Currency(),
        tbrCASAMENTO, processo, true, QStringLiteral("N"), QString(), 0, QString());
    // Giving up the act leaves no movement, and then no file is written.
    if (movimento > 0)
        TCasamentoCTR::GeraXMLCasamento_CRC(processo);
}

void TFrmProcessoCasamento::ActnAverbacaoExecute()
{
    if (!LinhaAtual()) {
        ExibeMensagem(0, QStringLiteral("Nenhum nome selecionado para Averbação."), MSG_INFORMACAO);
        return;
    }
    if (!TCasamentoCTR::PodeImprimirDocumento(TextoLinhaAtual("SITUACAOREGISTRO"), TextoLinhaAtual("TIPOREGISTRO"),
                                              QStringLiteral("Averbação")))
        return;
    // The annotation form serves other kinds of entry too, so it receives the species, the key,
    // the date and a ready caption such as "João e Maria". What is particular to marriage goes as
    // a name=value text: the book format, derived from the first letter of the kind.
    AbreAverbacaoRegistro(TCasamentoCTR::Especie(), InteiroLinha("PROCESSO"), DataLinha("DATAREGISTRO"),
                          TextoLinhaAtual("NOMENOIVO") + QStringLiteral(" e ") + TextoLinhaAtual("NOMENOIVA"),
                          {QStringLiteral("FORMATOLIVRO=") +
                           RetornaLivro_Formato(TextoLinhaAtual("TIPOCASAMENTO").left(1))});
}

// Generates the registry number for the row through the shared routine, which gets two functions:
// one loads the record and one composes the number. The toolbar action and the menu item both end
// here.
void TFrmProcessoCasamento::GerarMatriculaClick()
{
    // Taken once, before the shared routine starts, so the record loaded is the one that was
    // selected at the click, even if the list moves in the meantime.
    const int processo = InteiroLinha("PROCESSO");
    AcoesRegistroCivil::GeraMatriculaNaGrade(
        *this, gv_bEstadoAlterarCasamento_UserControl, QStringLiteral("TFrmProcessoCasamento"),
        [processo] {
            // The loader gives back a bare pointer; wrapping it here hands its ownership to the
            // shared routine. Just the key and the number are loaded, so the other columns are not
            // in the object.
            return std::unique_ptr<TModel>(TCasamentoCTR::CarregaObjeto(QString::number(processo), QString(),
                                                                        QStringLiteral("PROCESSO, MATRICULA")));
        },
        [this] {
            // The kind digit follows the book the entry is in, as every registry number of a marriage.
            const TEspecieRegistro especie =
                TCasamentoCTR::EspecieDoLivro(LetraLivroDaLista(TextoLinhaAtual("LETRA_LIVRO")));
            // The number is composed from the row's registration date, locality, book, page and
            // term. InteiroLinha turns a missing one into 0.
            return RegrasRegistroCivil::MontaMatriculaRegistro(
                especie, DataLinha("DATAREGISTRO"), InteiroLinha("CODLOCALIDADE"), InteiroLinha("LIVROCASAMENTO"),
                InteiroLinha("FOLHACASAMENTO"), InteiroLinha("ORDEMCASAMENTO"));
        });
}

void TFrmProcessoCasamento::CopiarMatriculaClick(bool p_ComEspacos)
{
    if (!LinhaAtual())
        return;
    // One method for both menu items: the flag decides whether the copied number keeps its
    // separating spaces.
    AcoesRegistroCivil::CopiaMatricula(TextoLinhaAtual("MATRICULA"), p_ComEspacos);
}

// Records an act for the marriage's documents in the seal system without printing. It needs a row
// and a permitting situation, then reads the record from the database instead of relying on the
// list.
void TFrmProcessoCasamento::BtnSIG_EXClick()
{
    if (!LinhaAtual()) {
        ExibeMensagem(0, QStringLiteral("Nenhum registro selecionado para gerar Ato SIG-EX."), MSG_INFORMACAO);
        return;
    }
    if (!TCasamentoCTR::PodeImprimirDocumento(TextoLinhaAtual("SITUACAOREGISTRO"), TextoLinhaAtual("TIPOREGISTRO"),
                                              QStringLiteral("Operação")))
        return;
    const int processo = InteiroLinha("PROCESSO");
    // Groom and bride are joined strictly, so a record lacking one of them returns no row and the
    // method ends without a message. The case is joined loosely, since an entry may have none.
    auto c = TConsultaRegistro::Abre(
        QStringLiteral("SELECT C.LIVROCASAMENTO, C.FOLHACASAMENTO, C.ORDEMCASAMENTO, C.TIPOCASAMENTO, C.LETRA_LIVRO, "
                       "C.CASA_OUTRA_SERVENTIA, O.NOMENOIVO, A.NOMENOIVA, F.LIVROFEITO, F.FOLHAFEITO FROM CASAMENTO C "
                       "JOIN NOIVO O ON (C.CODNOIVO = O.CODNOIVO) JOIN NOIVA A ON (C.CODNOIVA = A.CODNOIVA)  LEFT JOIN "
                       "FEITO F ON (C.PROCESSO = F.PROCESSO) WHERE C.PROCESSO = ") +
        QString::number(processo));
    if (!c || c->Fim())
        return;
    const QString folha = TConsultaRegistro::Texto(*c, "FOLHACASAMENTO");
    // FormatoLivroDaLetra expects the letter as the list shows it, while the table holds the
    // stored constant, hence this translation. The stored B gives "B" and so CASA_CIVIL; another
    // value gives "B-Aux" and so RELIGIOSO.
    const QString letra = TConsultaRegistro::Texto(*c, "LETRA_LIVRO") == LETRA_LIVRO_B ? QStringLiteral("B")
                                                                                        : QStringLiteral("B-Aux");
    TTipoValorAto tipoValor = tvaNormal;
    // The returned movement is not used: recording the act is the whole purpose, and no paper or
    // file depends on it.
    TAtos_movimentoCTR::Selecionar_E_Gerar_Ato(
        TGrupoAtos::RC_DocCasamento, DataServidor::Valor(), nullptr,
        FormataLivro_SIG_EX(FormatoLivroDaLetra(letra), TConsultaRegistro::Texto(*c, "LIVROCASAMENTO")), folha, folha,
        TConsultaRegistro::Inteiro(*c, "ORDEMCASAMENTO"), QStringLiteral("N"), tipoValor, tamSecundario,
        QStringLiteral("N"), QString(), 1,
        {TConsultaRegistro::Texto(*c, "NOMENOIVO"), TConsultaRegistro::Texto(*c, "NOMENOIVA")}, Currency(),
        tbrCASAMENTO, processo, true, QStringLiteral("N"), QString(), 0, QString());
}

// Writes the selected process to an XML file whose path is derived from the couple's names. A
// failure comes back as text in erro and not as a result code, so the user sees the cause.
void TFrmProcessoCasamento::ActnExportarProcessoXMLExecute()
{
    if (PgCntrlCadastro->currentWidget() != TbShtConsulta) {
        ExibeMensagem(0, QStringLiteral("Opção disponível somente na tela de consulta."), MSG_INFORMACAO);
        return;
    }
    if (!LinhaAtual()) {
        ExibeMensagem(0, QStringLiteral("Nenhum Processo selecionado para exportar."), MSG_INFORMACAO);
        return;
    }
    const QString arquivo =
        TXML_ImportaExportaProcesso::ArquivoExportacao(TextoLinhaAtual("NOMENOIVO"), TextoLinhaAtual("NOMENOIVA"));
    QString erro;
    bool exportou = false;
    {
        // The block ends the progress window's life before a message is shown; without it the
        // window would still stand over the result.
        const std::unique_ptr<TfrmProcessando> progresso(MostraProcessando(this, QStringLiteral("Gerando arquivo...")));
        TXML_ImportaExportaProcesso xml;
        exportou = xml.ExportaXMLProcesso(arquivo, InteiroLinha("PROCESSO"), erro);
    }
    if (exportou)
        ExibeMensagem(0, QStringLiteral("Processo de casamento exportado com sucesso!\r\n") + QDir::toNativeSeparators(arquivo),
                      MSG_INFORMACAO, QString(), QFileInfo(arquivo).absolutePath());
    else
        ExibeMensagem(0, QStringLiteral("Erro ao exportar processo de casamento!\r\n") + erro, MSG_ERRO);
}

void TFrmProcessoCasamento::Btn_GED_DigitalizarProcessoClick()
{
    // Decides the caption and the suggested file name below: an entry is described by book, page,
    // side and term, a process by its number alone and without a suggestion.
    const bool registro = ModoRegistro();
    // The situation is asked just when there is a row to ask about.
    if (LinhaAtual() &&
        !TCasamentoCTR::PodeImprimirDocumento(TextoLinhaAtual("SITUACAOREGISTRO"), TextoLinhaAtual("TIPOREGISTRO"),
                                              QStringLiteral("Operação")))
        return;
    const QString livro = TextoLinhaAtual("LIVROCASAMENTO"), folha = TextoLinhaAtual("FOLHACASAMENTO"),
                  lado = TextoLinhaAtual("FRENTEVERSO"), termo = TextoLinhaAtual("ORDEMCASAMENTO");
    // The process number is the key in both modes, so a file scanned for the process is still tied
    // to the same record after it has become an entry.
    AcoesRegistroCivil::DigitalizaRegistroGED(
        TextoLinhaAtual("TIPOCASAMENTO") == QLatin1String("Civil") ? GRUPO_GED_CIVIL : GRUPO_GED_OUTROS,
        InteiroLinha("PROCESSO"),
        QStringLiteral("Noivos: ") + TextoLinhaAtual("NOMENOIVO") + QStringLiteral(" e ") + TextoLinhaAtual("NOMENOIVA"),
        registro ? AcoesRegistroCivil::TituloLivroFolhaTermoGED(livro, folha, lado, termo)
                 : QStringLiteral("Processo: ") + TextoLinhaAtual("PROCESSO"),
        registro ? AcoesRegistroCivil::SugestaoArquivoGED(QStringLiteral("L"), livro, folha, lado, termo) : QString());
}

// Opens the files stored for the row. Group and key must match those used for scanning. Unlike
// scanning it does not ask PodeImprimirDocumento, so the row's situation does not stop it.
void TFrmProcessoCasamento::Btn_GED_VisualizarProcessoClick()
{
    AcoesRegistroCivil::VisualizaRegistroGED(
        TextoLinhaAtual("TIPOCASAMENTO") == QLatin1String("Civil") ? GRUPO_GED_CIVIL : GRUPO_GED_OUTROS,
        InteiroLinha("PROCESSO"),
        QStringLiteral("Noivos: ") + TextoLinhaAtual("NOMENOIVO") + QStringLiteral(" e ") + TextoLinhaAtual("NOMENOIVA"),
        ModoRegistro() ? AcoesRegistroCivil::TituloRegistroGED(TextoLinhaAtual("LIVROCASAMENTO"),
                                                               TextoLinhaAtual("FOLHACASAMENTO"),
                                                               TextoLinhaAtual("ORDEMCASAMENTO"))
                       : QStringLiteral("Processo: ") + TextoLinhaAtual("PROCESSO"));
}

// Shows the acts made for the marriage, headed by the couple's names.
void TFrmProcessoCasamento::ActnVerAtosPraticadosExecute()
{
    if (!LinhaAtual()) {
        ExibeMensagem(0, QStringLiteral("Nenhum Registro selecionado para ver Atos praticados."), MSG_INFORMACAO);
        return;
    }
    // The call needs places for a seal and an act; nothing reads them afterwards, as this action
    // just displays.
    QString selo;
    int ato = 0;
    TCasamentoCTR::VerAtosPraticados_Casamento(
        InteiroLinha("PROCESSO"), TextoLinhaAtual("NOMENOIVO") + QStringLiteral(" e ") + TextoLinhaAtual("NOMENOIVA"),
        selo, ato);
}

void TFrmProcessoCasamento::ControleEnvioSIRCClick() { AcoesRegistroCivil::ControleEnvioSIRC(*this, TCasamentoCTR::Especie()); }

// Gives a city as name and state, for instance "Recife/PE". An unknown code gives an empty text,
// without the slash, so the caller can append it as it is.
QString TFrmProcessoCasamento::RetornaCidadeUF(int p_CodCidade)
{
    // The code is an int, so the text appended to the query is a plain number and needs no
    // quoting.
    auto c = TConsultaRegistro::Abre(QStringLiteral("SELECT CIDADE, ESTADO FROM CIDADE WHERE CODCIDADE = ") +
                                     QString::number(p_CodCidade));
    if (!c || c->Fim())
        return QString();
    return TConsultaRegistro::Texto(*c, "CIDADE") + QLatin1Char('/') + TConsultaRegistro::Texto(*c, "ESTADO");
}

// Shows the office and city kept for the certificate a party presented. They come from the party's
// loaded object and not from boxes on the page, so gvo_Noivo and gvo_Noiva must exist before the
// buttons can be used.
void TFrmProcessoCasamento::BtnCartorioVersaoAntClick(bool p_Noiva)
{
    // Groom and bride have different classes, so both sides are cast to their common base; without
    // that the conditional would have no common type.
    const TModel& parte = p_Noiva ? static_cast<const TModel&>(*gvo_Noiva) : static_cast<const TModel&>(*gvo_Noivo);
    ExibeMensagem(0,
                  QStringLiteral("Cartório: ") + parte.Valor(QStringLiteral("CNRC_CI")).toString() +
                      QStringLiteral("\r\n") + QStringLiteral("Cidade: ") +
                      RetornaCidadeUF(parte.Valor(QStringLiteral("CODCIDADE_6")).toInt()),
                  MSG_INFORMACAO);
}
