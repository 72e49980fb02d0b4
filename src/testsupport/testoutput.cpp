/*
 * Creates the output folder on demand, then returns the file's absolute path in it.
 */
#include "testsupport/testoutput.h"

#include <QDir>

namespace testsupport {

QString TestOutputPath(const QString& fileName) {
    QDir dir(QStringLiteral(MW_BUILD_DIR "/test-output"));
    dir.mkpath(QStringLiteral("."));
    return dir.absoluteFilePath(fileName);
}

} // namespace testsupport
