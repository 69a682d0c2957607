/*
 * Edits the senders and recipients of letters, with address, telephone and city. The base class
 * drives the cycle: FormCreate prepares a blank record and the city search, Controller_Para_Tela
 * loads or creates the record and shows it, and Tela_Para_Controller writes the fields back to the
 * same object in gvo_Objeto. The city is held on screen by a search panel and in the record by its
 * numeric code, so it is converted in both directions.
 */
#include "documents/oficios/FrmOficio_Rem_Dest.h"

#include "core/base/Texto.h"
#include "core/widgets/RegistroFormularios.h"
#include "documents/oficios/Oficio_rem_destCTR.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/forms/CatalogoConsultas.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "users/control/UserControl.h"
#include "users/rights/UCControls.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QVBoxLayout>

TFrmOficio_Rem_Dest::TFrmOficio_Rem_Dest(QWidget *p_Pai) : TFrmCadastro(p_Pai) {
  setObjectName(QStringLiteral("FrmOficio_Rem_Dest"));
  setWindowTitle(QStringLiteral("Ofícios - Remetentes e Destinatários"));
  QWidget *fundo = ScrlBxFundoTela->widget();

  QZ_TextEdit_Nome = TQZ_TextEdit::Cria(
      fundo, "QZ_TextEdit_Nome", QStringLiteral(" Nome     *"), 150, false);
  QZ_TextEdit_Endereco = TQZ_TextEdit::Cria(
      fundo, "QZ_TextEdit_Endereco", QStringLiteral(" Endereço*"), 40, true);
  QZ_TextEdit_Numero = TQZ_TextEdit::Cria(
      fundo, "QZ_TextEdit_Numero", QStringLiteral(" Nº Prédio*"), 6, false);
  QZ_TextEdit_Complemento =
      TQZ_TextEdit::Cria(fundo, "QZ_TextEdit_Complemento",
                         QStringLiteral(" Complemento"), 15, true);
  QZ_TextEdit_Bairro = TQZ_TextEdit::Cria(
      fundo, "QZ_TextEdit_Bairro", QStringLiteral(" Bairro    *"), 30, true);
  QZ_ValidadorDoc_CEP = new TQZ_ValidadorDoc(fundo);
  QZ_ValidadorDoc_CEP->setObjectName(QStringLiteral("QZ_ValidadorDoc_CEP"));
  QZ_ValidadorDoc_CEP->DefineDOC_Mode(moCEP);
  // Five digits, a literal hyphen and three digits, so the postal code 01001000 appears as
  // 01001-000. The backslash keeps the hyphen from being read as a mask character.
  QZ_ValidadorDoc_CEP->DefineEditMask(QStringLiteral("99999\\-999;0; "));
  QZ_ValidadorDoc_CEP->QZ_Label()->setText(QStringLiteral(" CEP   *"));
  QZ_TextEdit_DDD = TQZ_TextEdit::Cria(fundo, "QZ_TextEdit_DDD",
                                       QStringLiteral(" DDD"), 2, false);
  QZ_ValidadorDoc_Telefone = new TQZ_ValidadorDoc(fundo);
  QZ_ValidadorDoc_Telefone->setObjectName(
      QStringLiteral("QZ_ValidadorDoc_Telefone"));
  QZ_ValidadorDoc_Telefone->DefineDOC_Mode(moCelular);
  // Room for nine digits, five before the hyphen and four after; the area code has its own field
  // and is not part of this text.
  QZ_ValidadorDoc_Telefone->DefineEditMask(QStringLiteral("99999\\-9999;0; "));
  QZ_ValidadorDoc_Telefone->QZ_Label()->setText(QStringLiteral(" Telefone"));
  PnlPesquisaCidade = new TPnlPesquisa(fundo);
  PnlPesquisaCidade->setObjectName(QStringLiteral("PnlPesquisaCidade"));
  PnlPesquisaCidade->DefineCaption(QStringLiteral(" Cidade   *"));

  auto *grade = new QGridLayout;
  grade->setColumnMinimumWidth(0, 90);
  grade->addWidget(QZ_TextEdit_Nome, 0, 1, 1, 4);
  grade->addWidget(QZ_TextEdit_Endereco, 1, 1, 1, 2);
  grade->addWidget(QZ_TextEdit_Numero, 1, 4);
  grade->addWidget(QZ_TextEdit_Complemento, 2, 1);
  grade->addWidget(QZ_TextEdit_Bairro, 2, 3, 1, 2);
  grade->addWidget(QZ_ValidadorDoc_CEP, 3, 1);
  grade->addWidget(QZ_TextEdit_DDD, 3, 3);
  grade->addWidget(QZ_ValidadorDoc_Telefone, 3, 4);
  // Starts at column 0 and spans all five columns, unlike the fields above, which leave column 0
  // free as a left margin of at least 90 pixels.
  grade->addWidget(PnlPesquisaCidade, 4, 0, 1, 5);
  // Spare width goes to column 2, which widens the name and address fields that cross it and
  // leaves the short ones near their own size.
  grade->setColumnStretch(2, 1);
  auto *coluna = new QVBoxLayout(fundo);
  coluna->addLayout(grade);
  coluna->addStretch(1);

  UCControls = new TUCControls(this);
  UCControls->setObjectName(QStringLiteral("UCControls"));
  UCControls->SetGroupName(
      QStringLiteral("Ofícios - Remetentes e Destinatários"));
}

void TFrmOficio_Rem_Dest::Registra() {
  RegistraClasseFormulario<TFrmOficio_Rem_Dest>(
      QStringLiteral("TFrmOficio_Rem_Dest"));
}

// Valid only after FormCreate: the cast is unchecked and gvo_Objeto must hold a
// TOficio_rem_destCTR.
TOficio_rem_destCTR &TFrmOficio_Rem_Dest::Correspondente() const {
  return static_cast<TOficio_rem_destCTR &>(*gvo_Objeto);
}

void TFrmOficio_Rem_Dest::FormCreate(QObject *Sender) {
  TFrmCadastro::FormCreate(Sender);
  gvo_Objeto = std::make_unique<TOficio_rem_destCTR>();
  // The panel is tied to its catalogue query here, before Controller_Para_Tela asks it to show a
  // city. The number selects the catalogue entry and must stay in step with the catalogue.
  ConfiguraConsultaF7(*PnlPesquisaCidade, 10);
  // Makes the city mandatory in the panel itself, in line with the asterisk in its caption.
  PnlPesquisaCidade->DefineObrigatorio(TObrigatorio::Sim);
}

void TFrmOficio_Rem_Dest::AtualizaLblEdtCodigo() {
  LblEdtCodigo->setText(QString::number(Correspondente().ID_OFICIO_RD));
}

// Returns 0 instead of failing when the search has no such column, is closed or is empty, so
// callers must treat 0 as "no row selected".
int TFrmOficio_Rem_Dest::CodigoSelecionado() {
  TCampoMemoria *campo =
      CDSConsulta().ProcuraCampo(QStringLiteral("ID_OFICIO_RD"));
  return campo && CDSConsulta().Ativo() && !CDSConsulta().Vazio()
             ? campo->ComoInteiro()
             : 0;
}

void TFrmOficio_Rem_Dest::Controller_Para_Tela() {
  // The old object is replaced, never refilled, so no value from the record shown before can leak
  // into a new one. References from Correspondente must be taken after this point.
  if (go_Operacao == opEdicao)
    gvo_Objeto = TOficio_rem_destCTR::CarregaObjeto(
        QString::number(CodigoSelecionado()));
  else
    gvo_Objeto = TOficio_rem_destCTR::NovoRegistro();
  const TOficio_rem_destCTR &c = Correspondente();
  AtualizaLblEdtCodigo();
  QZ_TextEdit_Nome->setText(c.NOME);
  QZ_TextEdit_Endereco->setText(c.ENDERECO);
  QZ_TextEdit_Numero->setText(c.NUMPREDIO);
  QZ_TextEdit_Complemento->setText(c.COMPLEMENTO);
  QZ_TextEdit_Bairro->setText(c.BAIRRO);
  QZ_ValidadorDoc_CEP->DefineTexto(c.CEP);
  QZ_TextEdit_DDD->setText(c.DDD);
  QZ_ValidadorDoc_Telefone->DefineTexto(c.TELEFONE);
  // A city code of 0 or less means none chosen; the panel then gets an empty key instead of
  // looking for city "0".
  PnlPesquisaCidade->MostraDados(c.CODCIDADE > 0 ? QString::number(c.CODCIDADE)
                                                 : QString());
  TFrmCadastro::Controller_Para_Tela();
}

void TFrmOficio_Rem_Dest::Tela_Para_Controller() {
  TFrmCadastro::Tela_Para_Controller();
  TOficio_rem_destCTR &c = Correspondente();
  // A new record gets -1 in place of a key. An edited one takes its key from the search row, which
  // must still be the row that was loaded.
  c.ID_OFICIO_RD = go_Operacao == opInclusao ? -1 : CodigoSelecionado();
  c.NOME = QZ_TextEdit_Nome->text();
  c.ENDERECO = QZ_TextEdit_Endereco->text();
  c.NUMPREDIO = QZ_TextEdit_Numero->text();
  c.COMPLEMENTO = QZ_TextEdit_Complemento->text();
  c.BAIRRO = QZ_TextEdit_Bairro->text();
  // Both masked fields use a space as their blank, so an unfinished entry can carry spaces; this
  // text and the telephone go through Apara before being stored, while the plain fields are saved
  // as typed.
  c.CEP = Apara(QZ_ValidadorDoc_CEP->Texto());
  c.DDD = QZ_TextEdit_DDD->text();
  c.TELEFONE = Apara(QZ_ValidadorDoc_Telefone->Texto());
  // Reverses the conversion made in Controller_Para_Tela, turning the key text of the panel back
  // into the number stored in CODCIDADE.
  c.CODCIDADE = ExtraiNumero(PnlPesquisaCidade->Result_Primary_Key1());
}
