#pragma once

#include <QByteArray>
#include <QString>

class CommonDiskRoutines;

// The service-contract template supplied with the program: an RTF document of
// our own wording that holds the services marker once and the contract's
// eleven words where the contract window puts its values.
namespace GenericContract {

inline constexpr char kFolder[] = "/Templates/Contracts";
inline constexpr char kTemplate[] = "/Templates/Contracts/GenericContract.rtf";

// The template's bytes as supplied.
QByteArray templateBytes();

// Writes the supplied template into the contracts folder when no template is
// there; an installed one (perhaps reworded by the office) is never touched.
// False when it was missing and could not be written.
bool Install(CommonDiskRoutines& disk);

} // namespace GenericContract
