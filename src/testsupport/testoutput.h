#pragma once

#include <QString>

namespace testsupport {

// Where a test leaves a file for a person to look at (a screenshot): the folder test-output of
// the build folder, made when missing; never the working folder.
QString TestOutputPath(const QString& fileName);

} // namespace testsupport
