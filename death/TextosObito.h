#pragma once
// The texts a death entry's Word documents and its CRC certificate file both
// build from the entry: gender words, place of death, doctors, the benefit
// sentence, the presented certificate, the entry's registration documents and
// the annotation text.
#include "entries/comum/DocumentosRegistroCivil.h"

#include <QString>
#include <QStringList>

#include <memory>

class TObitoCTR;
class TDadosAdicionaisObito;
class TDadosCartorioCertidao;

namespace TextosObito {

bool Feminino(const TObitoCTR& p_Obito);
// "o" or "a".
QString Genero(const TObitoCTR& p_Obito);
// The article suffix of "portador": "a" for a female, else empty.
QString Sufixo(const TObitoCTR& p_Obito);

// The place of death; with p_ComComplemento the complement of an address
// without establishment is included.
QString LocalObito(const TObitoCTR& p_Obito, bool p_ComComplemento);
// "name, CRM x e name2, CRM y", or empty without a first doctor.
QString Medicos(const TObitoCTR& p_Obito);
// " Era aposentado", " Era beneficiária", " Era pensionista" or empty.
QString FraseBeneficio(const TObitoCTR& p_Obito);
// The benefit numbers given, in their order.
QStringList NumerosBeneficio(const TObitoCTR& p_Obito);
// The benefit sentence + " pelo INSS nº " + the numbers, or empty without
// either.
QString FraseBeneficioINSS(const TObitoCTR& p_Obito);
// "CN", "CC" or "CO" + " L-" book + " Fls " page + " T " term, or empty.
QString CertidaoAbreviada(const TObitoCTR& p_Obito);
// "Certidão de ... [do office - city/state], Livro x, Fls. y, Termo z", or
// empty for no presented certificate.
QString CertidaoApresentada(const TObitoCTR& p_Obito, const TDadosCartorioCertidao& p_Cartorio);
// The certificate the deceased presented, its office loaded only when set.
std::unique_ptr<TDadosCartorioCertidao> CartorioCertidao(const TObitoCTR& p_Obito);

// The registration documents, voter card and blood group, with the death's
// texts (the licence's issuer with its state).
TDocumentosCadastro DocumentosCadastro(const TObitoCTR& p_Obito, const TDadosAdicionaisObito& p_Adicionais);

// The annotation text of the entry's annotations.
QString TextoAverbacoes(int p_CodObito);

}  // namespace TextosObito
