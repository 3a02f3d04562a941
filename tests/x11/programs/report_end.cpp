// Runs a program and says how it ended, which a shell's $? cannot: a death by
// signal N and an exit with status 128 + N read alike there.
//   report_end REPORT_FILE PROGRAM [ARGUMENT...]
// writes the program's process id as the first line of REPORT_FILE and, once
// it has ended, "signal N" or "exit N" as the second. The program inherits
// the signal dispositions as they are, ignored ones too.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: report_end REPORT_FILE PROGRAM [ARGUMENT...]\n", stderr);
    return 2;
  }
  std::FILE* report = std::fopen(argv[1], "w");
  if (report == nullptr) {
    std::perror("report_end");
    return 1;
  }
  const pid_t child = fork();
  if (child < 0) {
    std::perror("report_end");
    return 1;
  }
  if (child == 0) {
    std::fclose(report);
    execvp(argv[2], argv + 2);
    std::perror("report_end");
    _exit(127);
  }
  std::fprintf(report, "%d\n", static_cast<int>(child));
  std::fflush(report);
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      std::perror("report_end");
      return 1;
    }
  }
  if (WIFSIGNALED(status)) {
    std::fprintf(report, "signal %d\n", WTERMSIG(status));
  } else {
    std::fprintf(report, "exit %d\n", WEXITSTATUS(status));
  }
  std::fclose(report);
  return 0;
}
