/*
 * Builds and drives the form that sent and received letters have in common, with m_Enviado
 * choosing the column names, document group and messages. The constructor lays out the data page
 * and a button row for the search page; FormCreate then sets up the correspondent panel and the
 * look-up files. The data-page handlers fill the edits and gv_CodOficioReferenciado, while the
 * document buttons read the current grid row through ValorGrid and ChaveGrid.
 * CarregaConsultaDoRegistro and GeraScriptAuxiliar take the letter's key from the derived form's
 * business object through ChaveOficio, so that object must exist before they run.
 */
#include "documents/oficios/FrmOficio.h"

#include "acts/acervo/ConsultarRegistroAcervo.h"
#include "core/base/Texto.h"
#include "core/data/Model.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/ArquivosPastas.h"
#include "core/system/Mensagem.h"
#include "documents/ged/DocumentosRegistroGED.h"
#include "documents/oficios/ConsultarOficioRec_Env.h"
#include "documents/oficios/Oficio_RelCTR.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/forms/CatalogoConsultas.h"
#include "shell/forms/PnlPesquisa.h"
#include "users/control/UserControl.h"
#include "users/rights/UCControls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Document-management groups of the two kinds of letter.
constexpr int GRUPO_OFICIO_ENVIADO = 14;
constexpr int GRUPO_OFICIO_RECEBIDO = 13;

// The suggested file name of a scanned letter: its first "/" made "_".
QString SugestaoNome(const QString &p_Prefixo, const QString &p_Numero) {
  QString numero = p_Numero;
  const qsizetype barra = numero.indexOf(QLatin1Char('/'));
  // indexOf gives -1 when there is no slash, and the number then passes unchanged. With the prefix
  // "OF_ENV_", "12/2024" becomes "OF_ENV_12_2024"; a second slash would stay as it is.
  if (barra >= 0)
    numero[barra] = QLatin1Char('_');
  return p_Prefixo + numero;
}

} // namespace

// ScrlBxFundoTela and TbShtConsulta come from the base class and are used here at once, so they
// must exist when its constructor returns. ChaveOficio is still pure virtual at this stage and
// must not be called from here.
TFrmOficio::TFrmOficio(bool p_Enviado, QWidget *p_Pai)
    : TFrmCadastro(p_Pai), m_Enviado(p_Enviado) {
  QWidget *fundo = ScrlBxFundoTela->widget();
  QZ_DateEdit_DataOficio = new TQZ_DateEdit(fundo);
  QZ_DateEdit_DataOficio->setObjectName(
      QStringLiteral("QZ_DateEdit_DataOficio"));
  QZ_DateEdit_DataOficio->QZ_Label()->setText(
      QStringLiteral(" Data do Ofício  *"));
  QZ_TextEdit_NumOficio = TQZ_TextEdit::Cria(
      fundo, "QZ_TextEdit_NumOficio", QStringLiteral(" Ofício Nº"), 50, false);
  QZ_TextEdit_Assunto =
      TQZ_TextEdit::Cria(fundo, "QZ_TextEdit_Assunto",
                         QStringLiteral(" Assunto       *"), 150, false);
  PnlPesquisaRemDest = new TPnlPesquisa(fundo);
  PnlPesquisaRemDest->setObjectName(QStringLiteral("PnlPesquisaRemDest"));
  QZ_TextEdit_NomeContato = TQZ_TextEdit::Cria(
      fundo, "QZ_TextEdit_NomeContato", QStringLiteral(" Contato"), 100, false);
  QZ_TextEdit_CargoContato = TQZ_TextEdit::Cria(
      fundo, "QZ_TextEdit_CargoContato", QStringLiteral(" Cargo"), 100, false);
  QZ_TextEdit_OficioReferenciado = TQZ_TextEdit::Cria(
      fundo, "QZ_TextEdit_OficioReferenciado",
      QStringLiteral(" Este Ofício é uma resposta ao Ofício Nº"), 50, false);
  // Nobody types here: the text changes through MostraReferenciado, which keeps it in step with
  // gv_CodOficioReferenciado.
  QZ_TextEdit_OficioReferenciado->setEnabled(false);
  BtnConsultar = new QPushButton(fundo);
  BtnConsultar->setObjectName(QStringLiteral("BtnConsultar"));
  BtBtnExcluirOfReferenciado = new QToolButton(fundo);
  BtBtnExcluirOfReferenciado->setObjectName(
      QStringLiteral("BtBtnExcluirOfReferenciado"));
  BtBtnExcluirOfReferenciado->setText(QStringLiteral("X"));
  BtBtnExcluirOfReferenciado->setToolTip(
      QStringLiteral("Excluir informação de resposta ao Ofício."));

  GrpBxComplementares =
      new QGroupBox(QStringLiteral("Informações complementares "), fundo);
  GrpBxComplementares->setObjectName(QStringLiteral("GrpBxComplementares"));
  QZ_ComboSelecao_TipoReg = new TQZ_ComboSelecao(GrpBxComplementares);
  QZ_ComboSelecao_TipoReg->setObjectName(
      QStringLiteral("QZ_ComboSelecao_TipoReg"));
  // The letters N, C, R, U, O and L must agree with the table in cxButton1Click. "*" has no entry
  // there, so consulting the records with it selected ends in the request to choose a type.
  QZ_ComboSelecao_TipoReg->DefineValues(
      {QStringLiteral("* | <Não se aplica>"), QStringLiteral("N | Nascimento"),
       QStringLiteral("C | Casamento Civil"),
       QStringLiteral("R | Casamento Religioso"),
       QStringLiteral("U | União Estável"), QStringLiteral("O | Óbito"),
       QStringLiteral("L | Livro E")});
  QZ_ComboSelecao_TipoReg->QZ_Label()->setText(
      QStringLiteral(" Tipo Registro"));
  cxButton1 = new QPushButton(QStringLiteral("   Consultar Acervo"),
                              GrpBxComplementares);
  cxButton1->setObjectName(QStringLiteral("cxButton1"));
  QZ_TextEdit_Nome = TQZ_TextEdit::Cria(GrpBxComplementares, "QZ_TextEdit_Nome",
                                        QStringLiteral(" Nome(s)"), 150, true);
  auto *complementares = new QGridLayout(GrpBxComplementares);
  complementares->setColumnMinimumWidth(0, 90);
  complementares->addWidget(QZ_ComboSelecao_TipoReg, 0, 1);
  complementares->addWidget(cxButton1, 0, 2);
  complementares->addWidget(QZ_TextEdit_Nome, 1, 1, 1, 3);
  complementares->setColumnStretch(3, 1);

  // Created without a parent, since addLayout below hands it to coluna. Rows 3 and 6 are left free
  // for the controls of the derived form; TFrmOficio_Env puts its letter model and its shipping
  // group there.
  GradeDados = new QGridLayout;
  GradeDados->setColumnMinimumWidth(0, 90);
  GradeDados->addWidget(QZ_DateEdit_DataOficio, 0, 1);
  GradeDados->addWidget(QZ_TextEdit_NumOficio, 0, 3);
  GradeDados->addWidget(QZ_TextEdit_Assunto, 1, 1, 1, 4);
  GradeDados->addWidget(PnlPesquisaRemDest, 2, 0, 1, 5);
  GradeDados->addWidget(QZ_TextEdit_NomeContato, 4, 1, 1, 2);
  GradeDados->addWidget(QZ_TextEdit_CargoContato, 4, 3, 1, 2);
  GradeDados->addWidget(QZ_TextEdit_OficioReferenciado, 5, 1, 1, 2);
  GradeDados->addWidget(BtnConsultar, 5, 3);
  GradeDados->addWidget(BtBtnExcluirOfReferenciado, 5, 4);
  GradeDados->addWidget(GrpBxComplementares, 7, 0, 1, 5);
  GradeDados->setColumnStretch(2, 1);
  auto *coluna = new QVBoxLayout(fundo);
  coluna->addLayout(GradeDados);
  // Takes up the spare height, so the rows stay together at the top of the page.
  coluna->addStretch(1);

  BotoesConsulta = new QWidget(TbShtConsulta);
  BotoesConsulta->setObjectName(QStringLiteral("PnlBotoesConsulta"));
  auto *botoes = new QHBoxLayout(BotoesConsulta);
  botoes->setContentsMargins(0, 0, 0, 0);
  BtnDigitalizar =
      new QPushButton(QStringLiteral("Digitalizar "), BotoesConsulta);
  BtnDigitalizar->setObjectName(QStringLiteral("BtnDigitalizar"));
  BtnVisualizar = new QPushButton(QStringLiteral("Visualizar"), BotoesConsulta);
  BtnVisualizar->setObjectName(QStringLiteral("BtnVisualizar"));
  botoes->addWidget(BtnDigitalizar);
  botoes->addWidget(BtnVisualizar);
  botoes->addStretch(1);
  // Without a vertical layout on the search page the buttons would still be its children, but no
  // layout would place them.
  if (auto *consulta = qobject_cast<QVBoxLayout *>(TbShtConsulta->layout()))
    consulta->addWidget(BotoesConsulta);

  // The lambdas drop the bool that clicked carries. With the form as context object, Qt
  // disconnects them when the form is destroyed.
  connect(BtnConsultar, &QPushButton::clicked, this,
          [this] { BtnConsultarClick(); });
  connect(BtBtnExcluirOfReferenciado, &QToolButton::clicked, this,
          [this] { BtBtnExcluirOfReferenciadoClick(); });
  connect(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
  connect(BtnDigitalizar, &QPushButton::clicked, this,
          [this] { BtnDigitalizarClick(); });
  connect(BtnVisualizar, &QPushButton::clicked, this,
          [this] { BtnVisualizarClick(); });

  UCControls = new TUCControls(this);
  UCControls->setObjectName(QStringLiteral("UCControls"));
}

// The base class goes first, before the panel and the edits are configured.
void TFrmOficio::FormCreate(QObject *Sender) {
  TFrmCadastro::FormCreate(Sender);
  ConfiguraConsultaF7(*PnlPesquisaRemDest, 35);
  PnlPesquisaRemDest->DefineObrigatorio(TObrigatorio::Sim);
  // File names are joined on by plain concatenation, so the folder must end in a separator.
  // Neither name depends on m_Enviado: both kinds of letter share the same lists of contacts and
  // titles.
  const QString pasta = ComSeparadorFinal(TInfoConexao::PastaSistemaLocal());
  QZ_TextEdit_NomeContato->DefineArquivoLookUpItems(
      pasta + QStringLiteral("OFICIOCONTATO.TXT"));
  QZ_TextEdit_CargoContato->DefineArquivoLookUpItems(
      pasta + QStringLiteral("OFICIOCARGO.TXT"));
}

// A missing column and an empty grid both give "", so a caller can't tell them from a blank value.
// The null test matters because the two kinds of letter have different column names.
QString TFrmOficio::ValorGrid(const char *p_Campo) {
  TCampoMemoria *campo =
      CDSConsulta().ProcuraCampo(QString::fromLatin1(p_Campo));
  return campo && !GridVazio() ? campo->ComoTexto() : QString();
}

// Reads the key as text and turns it back into a number. Without a row there is only an empty
// string to convert, so callers that need a real letter test GridVazio first.
int TFrmOficio::ChaveGrid() {
  return ExtraiNumero(ValorGrid(m_Enviado ? "ID_OFICIO_ENV" : "ID_OFICIO_REC"));
}

// Ativo is tested first, so a closed dataset is never asked whether it has rows.
bool TFrmOficio::GridVazio() {
  return !CDSConsulta().Ativo() || CDSConsulta().Vazio();
}

QString TFrmOficio::ColunaCorrespondente() const {
  return m_Enviado ? QStringLiteral("DESTINATARIO")
                   : QStringLiteral("REMETENTE");
}

QString TFrmOficio::ColunaNumero() const {
  return m_Enviado ? QStringLiteral("NUM_OFICIO_CART")
                   : QStringLiteral("NUM_OFICIO_TERC");
}

// Key and number go together because GeraScriptAuxiliar passes on both; setting just one would
// pair the letter with a number that isn't its own. 0 and an empty string mean no pair.
void TFrmOficio::MostraReferenciado(int p_Chave, const QString &p_Numero) {
  gv_CodOficioReferenciado = p_Chave;
  QZ_TextEdit_OficioReferenciado->setText(p_Numero);
}

// Looks among the letters of the opposite kind: a sent letter is paired with a received one from
// the same correspondent, and the other way round. That is why the correspondent has to be chosen
// first.
void TFrmOficio::BtnConsultarClick() {
  const int correspondente =
      ExtraiNumero(PnlPesquisaRemDest->Result_Primary_Key1());
  if (correspondente <= 0) {
    ExibeMensagem(0,
                  m_Enviado ? QStringLiteral("Informe o Destinatário")
                            : QStringLiteral("Informe o Remetente"),
                  MSG_INFORMACAO);
    PnlPesquisaRemDest->PesquisaComboEdit->setFocus();
    return;
  }
  TConsultarOficioRec_Env consulta;
  // Leaving the search without a choice returns here, before the pair or any edit has been
  // touched.
  if (!consulta.ConsultaOficiosDoAcervo(
          m_Enviado ? TConsultarOficioRec_Env::tbOficioRec
                    : TConsultarOficioRec_Env::tbOficioEnv,
          correspondente))
    return;
  MostraReferenciado(consulta.CODOFICIO, consulta.NUM_OFICIO);
  // The chosen letter's contact, title, names and record type replace what was typed; date,
  // subject and correspondent stay.
  QZ_TextEdit_NomeContato->setText(consulta.NOMECONTATO);
  QZ_TextEdit_CargoContato->setText(consulta.CARGOCONTATO);
  QZ_TextEdit_Nome->setText(consulta.NOME);
  QZ_ComboSelecao_TipoReg->SetTexto(consulta.TIPOREG, 0);
}

// Undoes the pairing alone. Contact, title and names copied by BtnConsultarClick remain in the
// edits.
void TFrmOficio::BtBtnExcluirOfReferenciadoClick() {
  MostraReferenciado(0, QString());
}

// Maps the selected type to a table of the record search and brings back the names found there. A
// search without a result leaves the name edit as it was.
void TFrmOficio::cxButton1Click() {
  using T = TConsultarRegistroAcervo;
  const QString tipo = QZ_ComboSelecao_TipoReg->GetSigla();
  const struct {
    const char *codigo;
    T::TTabela tabela;
  } tipos[] = {{"N", T::tbNascimento},
               {"C", T::tbCasamentoCivil},
               {"R", T::tbCasamentoReligioso},
               {"U", T::tbUniaoEstavel},
               {"O", T::tbObito},
               {"L", T::tbLivroE}};
  for (const auto &t : tipos) {
    if (tipo != QLatin1String(t.codigo))
      continue;
    T acervo;
    if (!acervo.ConsultaRegistrosDoAcervo(t.tabela, false))
      return;
    // Both spouses or partners of a marriage or a stable union.
    const bool casal = tipo == QLatin1String("C") ||
                       tipo == QLatin1String("R") || tipo == QLatin1String("U");
    // For a couple the two names are joined, so "ANA" and "JOSE" give "ANA E JOSE"; the other
    // types use NOME alone.
    QZ_TextEdit_Nome->setText(casal ? acervo.NOME + QStringLiteral(" E ") +
                                          acervo.NOMEAUX
                                    : acervo.NOME);
    QZ_TextEdit_Nome->setFocus();
    return;
  }
  // Reached when no code in the table matched, as with "*".
  ExibeMensagem(0, QStringLiteral("Selecione um tipo de registro."),
                MSG_INFORMACAO);
  QZ_ComboSelecao_TipoReg->setFocus();
}

void TFrmOficio::BtnDigitalizarClick() {
  // There is no early exit on an empty grid: the document window is still called, with an empty
  // key and with labels that hold just their prefixes.
  const QString chave = GridVazio() ? QString() : QString::number(ChaveGrid());
  const QString numero =
      ValorGrid(m_Enviado ? "NUM_OFICIO_CART" : "NUM_OFICIO_TERC");
  AbreDigitalizacaoGED(m_Enviado ? GRUPO_OFICIO_ENVIADO : GRUPO_OFICIO_RECEBIDO,
                       chave, TUsuarioLogado::CodigoDUXOR,
                       QStringLiteral("Nome: ") +
                           ValorGrid(m_Enviado ? "DESTINATARIO" : "REMETENTE"),
                       QStringLiteral("Oficio: ") + numero,
                       SugestaoNome(m_Enviado ? QStringLiteral("OF_ENV_")
                                              : QStringLiteral("OF_REC_"),
                                    numero),
                       false);
}

// Group and key are formed exactly as in BtnDigitalizarClick; the two must change together, or
// scanned documents would be looked for under another key.
void TFrmOficio::BtnVisualizarClick() {
  const QString chave = GridVazio() ? QString() : QString::number(ChaveGrid());
  AbreVisualizacaoGED(
      m_Enviado ? GRUPO_OFICIO_ENVIADO : GRUPO_OFICIO_RECEBIDO, chave,
      QStringLiteral("Nome: ") +
          ValorGrid(m_Enviado ? "DESTINATARIO" : "REMETENTE"),
      QStringLiteral("Ofício: ") +
          ValorGrid(m_Enviado ? "NUM_OFICIO_CART" : "NUM_OFICIO_TERC"));
}

bool TFrmOficio::CarregaConsultaDoRegistro(TOperacao) {
  LbldEdtPesquisarPorCadastro->clear();
  // The fixed clause brings its own WHERE, so the key is added with AND when there is one. For key
  // 57 of a sent letter this gives "WHERE  ID_OFICIO_ENV = 57" or " AND  ID_OFICIO_ENV = 57". The
  // key comes from the business object, not the grid, so the object must already hold its saved
  // key.
  gv_SQLConsulta_WhereFiltro =
      (gv_SQLConsulta_WhereFixo.trimmed().isEmpty() ? QStringLiteral("WHERE ")
                                                    : QStringLiteral(" AND ")) +
      (m_Enviado ? QStringLiteral(" ID_OFICIO_ENV = ")
                 : QStringLiteral(" ID_OFICIO_REC = ")) +
      QString::number(ChaveOficio());
  try {
    if (!TFrmCadastro::CarregaConsulta(false, QString()))
      return false;
  } catch (const std::exception &) {
    // Closing the dataset makes GridVazio answer true, so the buttons can't act on rows left from
    // an earlier search.
    CDSConsulta().Fecha();
    return false;
  }
  LbldEdtPesquisarPorCadastro->setFocus();
  LbldEdtPesquisarPorCadastro->end(false);
  return true;
}

bool TFrmOficio::GeraScriptAuxiliar() {
  // The pair is passed on even when its key is 0, which is how a pairing removed with the "X"
  // button gets there. The flag tells an edited letter from a new one.
  TOficio_RelCTR::GeraScriptPareamento(m_Enviado, go_Operacao == opEdicao,
                                       ChaveOficio(), gv_CodOficioReferenciado,
                                       QZ_TextEdit_OficioReferenciado->text());
  return true;
}
