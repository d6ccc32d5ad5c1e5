// Demo Scheme
/** @type {import('tailwindcss').Config} */
module.exports = {
  theme: {
    extend: {
      colors: {
        // Demo Scheme
        'demo-scheme': {
          top: '#fcfeca', // Main Color
          left: '#e6da0c', // Accent #1
          right: '#994e06', // Accent #2
        },
      },
    },
  },
};
