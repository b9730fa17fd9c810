// Pass 1: four taps at _OffsetsA/_OffsetsB, brightness above _Parameter.z scaled by _Parameter.w.
uniform sampler2D _MainTex;
uniform vec4 _Parameter;
uniform vec4 _OffsetsA;
uniform vec4 _OffsetsB;
in vec2 v_uv;
out vec4 o_color;
void main() {
    vec4 c = texture(_MainTex, v_uv + _OffsetsA.xy) + texture(_MainTex, v_uv + _OffsetsA.zw) +
             texture(_MainTex, v_uv + _OffsetsB.xy) + texture(_MainTex, v_uv + _OffsetsB.zw);
    c *= 0.25;
    o_color = vec4(max(c.rgb - vec3(_Parameter.z), vec3(0.0)) * _Parameter.w, 1.0);
}
