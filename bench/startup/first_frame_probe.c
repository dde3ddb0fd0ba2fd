/* Preloaded into a GTK 2 program (LD_PRELOAD) to time its start-up from outside, without any
 * change to the program: when the program enters gtk_main, the probe wraps GDK's event
 * handler; once the first expose has been drawn and the event queue has run dry (every
 * window of the first frame painted), it flushes the X connection, writes
 * "<CLOCK_MONOTONIC ns> <VmRSS kB>\n" to file descriptor 3 and ends the process with status 0.
 * Without an open descriptor 3 it does nothing at all. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <gtk/gtk.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

enum { kReportFd = 3 };

static long residentKilobytes(void) {
    FILE* status = fopen("/proc/self/status", "r");
    char line[256];
    long kilobytes = -1;
    if (status == NULL) {
        return -1;
    }
    while (fgets(line, sizeof line, status) != NULL) {
        if (strncmp(line, "VmRSS:", 6) == 0) {
            kilobytes = strtol(line + 6, NULL, 10);
            break;
        }
    }
    fclose(status);
    return kilobytes;
}

static gboolean reportFirstFrame(gpointer unused) {
    (void)unused;
    gdk_flush(); /* the X server has every drawing request of the frame */
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    char report[64];
    const int length =
        snprintf(report, sizeof report, "%lld %ld\n",
                 (long long)now.tv_sec * 1000000000LL + now.tv_nsec, residentKilobytes());
    if (write(kReportFd, report, (size_t)length) != length) {
        _exit(3);
    }
    _exit(0);
}

static gboolean firstExposeSeen = FALSE;

static void timedEventHandler(GdkEvent* event, gpointer unused) {
    (void)unused;
    gtk_main_do_event(event);
    if (event->type == GDK_EXPOSE && !firstExposeSeen) {
        firstExposeSeen = TRUE;
        /* Lower than GTK's redraw and event sources: runs once nothing is left to draw. */
        g_idle_add_full(G_PRIORITY_LOW, reportFirstFrame, NULL, NULL);
    }
}

void gtk_main(void) {
    static void (*realGtkMain)(void);
    if (realGtkMain == NULL) {
        /* dlsym hands out functions as object pointers; copy the bits, as POSIX allows. */
        void* symbol = dlsym(RTLD_NEXT, "gtk_main");
        memcpy(&realGtkMain, &symbol, sizeof symbol);
    }
    if (fcntl(kReportFd, F_GETFD) != -1) {
        gdk_event_handler_set(timedEventHandler, NULL, NULL);
    }
    realGtkMain();
}
