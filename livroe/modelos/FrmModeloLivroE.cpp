/*
 * Lets a clerk register document models and open their template files. The constructor adds two
 * file name fields, a status combo and the kind radios to the name form, and a row of view buttons
 * to the search page. MostraCampos and LeCampos carry the values between these controls and the
 * TModeloLivroECTR record. Picking a file stores a bare name without its folder; viewing goes the
 * other way, joining the name in the current grid row to the models folder and looking the file up
 * there. The last folder picked from is shared by both file buttons.
 */
#include "livroe/modelos/FrmModeloLivroE.h"

#include "core/base/Texto.h"
#include "core/system/ArquivosPastas.h"
#include "core/system/Mensagem.h"
#include "core/widgets/RegistroFormularios.h"
#include "livroe/modelos/FrmTipoRegLivroE.h"
#include "livroe/modelos/ListagensLivroE.h"
#include "livroe/modelos/ModeloLivroECTR.h"
#include "registers/modelos/ModeloProcessoCasaCTR.h"
#include "registers/modelos/VisorModelo.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_TextEdit.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The listing's class name repeats the text registered in RegistraListagensLivroE. The 40 is also
// the size of DESCRICAO in TModeloLivroECTR.
const TDescricaoCadastroNome MODELO = {"FrmModeloLivroE", " Modelos Livro E", "Modelos Documentos Livro E",
                                       "QZ_TextEdit_Descricao", 40, " Descrição *", "DESCRICAO",
                                       "TfrmFRPreviewRelModLivroE", true};

// Makes a file name field in capitals. Its limit of 40 equals the size of ARQUIVO_TERMO and
// ARQUIVO_CERTIDAO in the record, and SelecionaModelo reads it back through maxLength, so the
// limit and the columns must change together.
TQZ_TextEdit* TextoArquivo(QWidget* p_Pai, const char* p_Nome, const char* p_Legenda)
{
    auto* e = new TQZ_TextEdit(p_Pai);
    e->setObjectName(QString::fromLatin1(p_Nome));
    e->DefineCharCase(ecUpperCase);
    e->setMaxLength(40);
    e->QZ_Label()->setText(QString::fromUtf8(p_Legenda));
    return e;
}

QPushButton* Botao(QWidget* p_Pai, const char* p_Nome, const QString& p_Texto)
{
    auto* b = new QPushButton(p_Texto, p_Pai);
    b->setObjectName(QString::fromLatin1(p_Nome));
    return b;
}

// Used when no EscolheArquivo is set. The dialog blocks until it is closed, and giving up comes
// back as an empty string, which the caller takes as "change nothing".
QString ChooserPadrao(const QString& p_PastaInicial)
{
    QFileDialog dialogo(nullptr, QStringLiteral("Selecionar Modelo"), p_PastaInicial);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setNameFilter(QStringLiteral("Modelo Documento Word (*.DOT *.dot *.DOC *.doc *.DOCX *.docx);;Todos (*)"));
    return dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty() ? dialogo.selectedFiles().first()
                                                                                   : QString();
}

// The folder the clerk last picked a template from.
QString& UltimaPasta()
{
    // A static inside the function lives until the program ends, so the folder outlasts the form
    // and is shared by all its instances. It is handed out by reference so that the caller can
    // assign to it.
    static QString pasta;
    return pasta;
}

}  // namespace

TFrmModeloLivroE::TFrmModeloLivroE(QWidget* p_Pai)
    : TFrmCadastroNome(MODELO, FabricaVazia<TModeloLivroECTR>(), FabricaNovo<TModeloLivroECTR>(),
                       FabricaCarrega<TModeloLivroECTR>(), p_Pai)
{
    QWidget* fundo = ScrlBxFundoTela->widget();
    QZ_TextEdit_ArqTermo = TextoArquivo(fundo, "QZ_TextEdit_ArqTermo", " Nome do arquivo termo *");
    cxButtonArqTermo = Botao(fundo, "cxButtonArqTermo", QStringLiteral("Selecionar Modelo"));
    QZ_TextEdit_ArqCertidao = TextoArquivo(fundo, "QZ_TextEdit_ArqCertidao", " Nome do arquivo certidão *");
    cxButtonArqCertidao = Botao(fundo, "cxButtonArqCertidao", QStringLiteral("Selecionar Modelo"));
    QZ_ComboSelecao_Status = new TQZ_ComboSelecao(fundo);
    QZ_ComboSelecao_Status->setObjectName(QStringLiteral("QZ_ComboSelecao_Status"));
    QZ_ComboSelecao_Status->DefineValues({QStringLiteral("A | Ativo"), QStringLiteral("I | Inativo")});
    QZ_ComboSelecao_Status->QZ_Label()->setText(QStringLiteral(" Situação"));

    auto* tipo = new QGroupBox(QStringLiteral(" Tipo Registro"), fundo);
    tipo->setObjectName(QStringLiteral("RdGrpTipoDocumento"));
    auto* linhaTipo = new QHBoxLayout(tipo);
    // The radios are made as children of the group box because Qt's automatic exclusion works
    // among siblings: with the same parent, checking one unchecks the others.
    auto radio = [tipo, linhaTipo](const char* p_Nome, const QString& p_Texto) {
        auto* r = new QRadioButton(p_Texto, tipo);
        r->setObjectName(QString::fromLatin1(p_Nome));
        linhaTipo->addWidget(r);
        return r;
    };
    RdBtnLivroE = radio("RdBtnLivroE", QStringLiteral(" Livro E"));
    RdBtnNascimento = radio("RdBtnNascimento", QStringLiteral(" Nascimento"));
    RdBtnCasamento = radio("RdBtnCasamento", QStringLiteral(" Casamento"));
    RdBtnObito = radio("RdBtnObito", QStringLiteral(" Óbito"));
    linhaTipo->addStretch(1);

    Grade()->addWidget(QZ_TextEdit_ArqTermo, 1, 1, 1, 2);
    Grade()->addWidget(cxButtonArqTermo, 1, 3, Qt::AlignLeft | Qt::AlignBottom);
    Grade()->addWidget(QZ_TextEdit_ArqCertidao, 2, 1, 1, 2);
    Grade()->addWidget(cxButtonArqCertidao, 2, 3, Qt::AlignLeft | Qt::AlignBottom);
    Grade()->addWidget(QZ_ComboSelecao_Status, 3, 1);
    Grade()->addWidget(tipo, 4, 1, 1, 3);

    BtnVerModeloTermo = Botao(TbShtConsulta, "BtnVerModeloTermo", QStringLiteral("Ver Modelo Termo"));
    BtnVerModeloCertidao = Botao(TbShtConsulta, "BtnVerModeloCertidao", QStringLiteral("Ver Modelo Certidão"));
    BtnVerModelo2Via = Botao(TbShtConsulta, "BtnVerModelo2Via", QStringLiteral("Ver Modelo 2ª Via Certidão"));
    BtnVerModelo2ViaReduzida =
        Botao(TbShtConsulta, "BtnVerModelo2ViaReduzida", QStringLiteral("Ver Modelo 2ª Via Certidão Reduzida"));
    auto* rodape = new QHBoxLayout;
    int tag = 0;
    // The order of this list gives the tags: 0 term, 1 certificate, 2 second copy, 3 reduced
    // second copy. BtnVerModeloTermoClick decides by these numbers, so a button moved here would
    // open another document.
    for (QPushButton* b : {BtnVerModeloTermo, BtnVerModeloCertidao, BtnVerModelo2Via, BtnVerModelo2ViaReduzida}) {
        rodape->addWidget(b);
        // The tag is captured by value, fixing the number for this button. By reference, the
        // buttons would share a local variable that is gone once the constructor returns.
        connect(b, &QPushButton::clicked, this, [this, tag] { BtnVerModeloTermoClick(tag); });
        ++tag;
    }
    rodape->addStretch(1);
    // The cast gives null when the page's layout is not a vertical box, and the row is then not
    // added to it.
    if (auto* consulta = qobject_cast<QVBoxLayout*>(TbShtConsulta->layout()))
        consulta->addLayout(rodape);

    connect(cxButtonArqTermo, &QPushButton::clicked, this, [this] { cxButtonArqTermoClick(); });
    connect(cxButtonArqCertidao, &QPushButton::clicked, this, [this] { cxButtonArqCertidaoClick(); });
}

void TFrmModeloLivroE::MostraCampos()
{
    // The cast is unchecked and relies on the three factories given to the base constructor, which
    // are all for TModeloLivroECTR.
    const auto& m = static_cast<const TModeloLivroECTR&>(Objeto());
    QZ_ComboSelecao_Status->setEnabled(go_Operacao == opEdicao);
    QZ_ComboSelecao_Status->SetTexto(m.STATUS, 0);
    QZ_TextEdit_ArqTermo->setText(Apara(m.ARQUIVO_TERMO));
    QZ_TextEdit_ArqCertidao->setText(Apara(m.ARQUIVO_CERTIDAO));
    const QString tipo = Apara(m.TIPODOCUMENTO);
    // A model of no kind shows no radio checked.
    for (QRadioButton* r : {RdBtnLivroE, RdBtnNascimento, RdBtnCasamento, RdBtnObito}) {
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusion is
        // lifted for the moment of clearing. Without this, the kind of the record shown before
        // would stay marked on a model with no kind, and LeCampos would write it into that model.
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    if (tipo == QLatin1String("E"))
        RdBtnLivroE->setChecked(true);
    else if (tipo == QLatin1String("N"))
        RdBtnNascimento->setChecked(true);
    else if (tipo == QLatin1String("C"))
        RdBtnCasamento->setChecked(true);
    else if (tipo == QLatin1String("O"))
        RdBtnObito->setChecked(true);
}

void TFrmModeloLivroE::LeCampos()
{
    auto& m = static_cast<TModeloLivroECTR&>(Objeto());
    m.STATUS = QZ_ComboSelecao_Status->GetSigla();
    m.ARQUIVO_TERMO = QZ_TextEdit_ArqTermo->text();
    m.ARQUIVO_CERTIDAO = QZ_TextEdit_ArqCertidao->text();
    // The reverse of the letters in MostraCampos: "E", "N", "C" and "O". With no radio checked the
    // kind is stored empty, so a model without a kind comes through unchanged.
    m.TIPODOCUMENTO = RdBtnLivroE->isChecked()       ? QStringLiteral("E")
                      : RdBtnNascimento->isChecked() ? QStringLiteral("N")
                      : RdBtnCasamento->isChecked()  ? QStringLiteral("C")
                      : RdBtnObito->isChecked()      ? QStringLiteral("O")
                                                     : QString();
}

void TFrmModeloLivroE::SelecionaModelo(TQZ_TextEdit& p_Edit)
{
    // The models folder is looked up while no folder is remembered; after a first pick, the dialog
    // opens where the clerk last was.
    if (UltimaPasta().isEmpty())
        UltimaPasta() = TModeloProcessoCasaCTR::PastaModelos();
    // An empty std::function throws when called, hence the test before using it.
    const QString arquivo = EscolheArquivo ? EscolheArquivo(UltimaPasta()) : ChooserPadrao(UltimaPasta());
    if (arquivo.isEmpty())
        return;
    const QFileInfo info(arquivo);
    // Remembered before the length check, so a clerk whose file was refused returns to the same
    // folder to pick it again.
    UltimaPasta() = info.absolutePath();
    // Everything before the last dot is kept and the extension becomes ".DOT": "Termo.Novo.doc"
    // gives "Termo.Novo.DOT". The ending counts towards the limit, so with 40 letters the base
    // name may have 36; one of 37 makes 41 and is refused.
    const QString nome = info.completeBaseName() + QStringLiteral(".DOT");
    // A name cut to the column's width would never find its template again.
    if (p_Edit.maxLength() > 0 && nome.size() > p_Edit.maxLength()) {
        ExibeMensagem(0,
                      QStringLiteral("O nome do arquivo de modelo:\r\n") + nome +
                          QStringLiteral("\r\ntem mais de %1 caracteres. Renomeie o arquivo e selecione-o novamente.")
                              .arg(p_Edit.maxLength()),
                      MSG_AVISO);
        return;
    }
    p_Edit.setText(nome);
}

void TFrmModeloLivroE::cxButtonArqTermoClick() { SelecionaModelo(*QZ_TextEdit_ArqTermo); }
void TFrmModeloLivroE::cxButtonArqCertidaoClick() { SelecionaModelo(*QZ_TextEdit_ArqCertidao); }

QString TFrmModeloLivroE::NomeModeloSegundaVia(const QString& p_ArquivoCertidao, bool p_Reduzida)
{
    const QString nome = Apara(p_ArquivoCertidao);
    const int dot = nome.indexOf(QLatin1String(".DOT"), 0, Qt::CaseInsensitive);
    // "CERT.DOT" gives "CERT_2VIA.DOT", or "CERT_RED.DOT" for the reduced copy. A name without
    // ".DOT" is kept whole before the ending. Whatever follows the first ".DOT" is dropped, so
    // "CERT.DOTX" also gives "CERT_2VIA.DOT".
    return (dot >= 0 ? nome.left(dot) : nome) + (p_Reduzida ? QStringLiteral("_RED.DOT") : QStringLiteral("_2VIA.DOT"));
}

void TFrmModeloLivroE::BtnVerModeloTermoClick(int p_Tag)
{
    // Checked first because the names below are read from the current row, which a closed or empty
    // grid does not have.
    if (!CDSConsulta().Ativo() || CDSConsulta().Vazio()) {
        ExibeMensagem(0, QStringLiteral("Nenhum modelo selecionado."), MSG_INFORMACAO);
        return;
    }
    // A column absent from the grid reads as an empty name instead of dereferencing a null
    // pointer.
    auto texto = [this](const char* p_Campo) {
        TCampoMemoria* c = CDSConsulta().ProcuraCampo(QString::fromLatin1(p_Campo));
        return c ? Apara(c->ComoTexto()) : QString();
    };
    // Tags 1, 2 and 3 all start from the certificate's name; the two second copies have no column
    // of their own and are derived from it.
    QString nome = p_Tag == 0 ? texto("ARQUIVO_TERMO") : texto("ARQUIVO_CERTIDAO");
    if (p_Tag >= 2)
        nome = NomeModeloSegundaVia(nome, p_Tag == 3);
    const QString caminho = TModeloProcessoCasaCTR::PastaModelos() + nome;
    // A blank name skips the search, since the path would then be the models folder itself.
    // Otherwise the file is looked for without regard to case, which matters because the stored
    // names are in capitals while the file on disk may not be.
    const QString arquivo = Apara(nome).isEmpty() ? QString() : LocalizaArquivoSemCaixa(caminho);
    if (arquivo.isEmpty()) {
        ExibeMensagem(0, QStringLiteral("O documento de modelo:\r\n") + caminho + QStringLiteral("\r\n") +
                             QStringLiteral("não foi localizado na pasta MODELOS do Servidor."),
                      MSG_AVISO);
        return;
    }
    QString erro;
    if (!AbreModeloParaVisualizar(arquivo, &erro))
        ExibeMensagem(0, erro, MSG_ERRO);
}

// Registers both forms and their listings in one call, so the forms' listing names have their
// classes registered as well.
void RegistraFormulariosModelosLivroE()
{
    RegistraClasseFormulario<TFrmModeloLivroE>(QStringLiteral("TFrmModeloLivroE"));
    RegistraClasseFormulario<TFrmTipoRegLivroE>(QStringLiteral("TFrmTipoRegLivroE"));
    RegistraListagensLivroE();
}
